#include "map/map_layers.h"
#include "map/projection.h"

namespace vorna {

// Not built yet.
void DrawStarZones() {}
void DrawStar(std::int16_t, std::int16_t, StarZoneRecord) {}
bool ZoneInView(int) { return false; }
void BuildMarkerSprite() {}
void BuildPointerSprite() {}
void DrawMarker(std::int32_t, std::int32_t) {}
void DrawPointer(std::int16_t, std::int16_t) {}

}  // namespace vorna
