#pragma once

#include <cstdint>

namespace vorna {

// The graphics sky map centred on the star with this HD number. Returns in text mode.
void OpenSkyMap(std::int32_t hd);
// The telescope view of the picked star's pair (a pick of a catalogue double with a
// separation); the map is to be redrawn after it.
void ShowPickedPairInTelescope();
// Clears the screen and draws every layer.
void RedrawMap();
// One arrow-key step in 1/100,000 degree.
std::int32_t ArrowStep();
// Reads the zone files in order into zoneRecordBuffer until a star with this HD number
// comes; true when one did. Without a match the buffer holds the last record read.
bool FindStarByHd(std::int32_t hd);

}  // namespace vorna
