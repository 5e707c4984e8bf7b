// The drawing layers of the sky map, in the order a full redraw calls them.
#pragma once

#include <cstdint>
#include <string>

#include "map/star_zone_record.h"

namespace vorna {

// Blue coordinate grid, drawn first.
void DrawGrid();
// Green constellation figures from "new/lines.dat".
void DrawConstellationLines();
// Deep-sky symbols and labels from "new/deepsky.dat".
void DrawDeepSkyObjects();
// One symbol of this kind (1..5; any other draws nothing) and size (tenths of an
// arc-minute), centred on the object's pixel, in the current colour.
void DrawDeepSkyObject(std::uint8_t kind, std::int16_t size, int x, int y);
// The symbol's radius in pixels at the current scale, 3 at the least.
int DeepSkyRadius(std::int16_t size);
// Stars of the zones in view down to the limiting magnitude.
void DrawStarZones();
void DrawStar(std::int16_t x, std::int16_t y, const StarZoneRecord& star);
// True when zone n (1..50) can show on the screen; the star drawing and the pick agree on it.
bool ZoneInView(int zone);
// The top strip with the limiting magnitude and the centre's position.
void DrawInfoCorner();
std::string InfoCornerText();

// The two small images of the map, drawn by exclusive-or (twice erases).
void BuildMarkerSprite();
void BuildPointerSprite();
void DrawMarker(std::int32_t ra, std::int32_t dec);
void DrawPointer(std::int16_t x, std::int16_t y);

// Left click: picks the nearest visible star, moves the marker, writes the info line.
void PickStarAt(std::int16_t x, std::int16_t y);
// The pick's information line for pickedStar; for a double it reads the pair's record
// from "new/doubles.dat" into pickedPair.
std::string BuildPickLine();

}  // namespace vorna
