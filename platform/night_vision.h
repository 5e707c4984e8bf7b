// Night vision: the sixteen colours as reds on black, for use at the telescope, where any
// white or blue light spoils the eye's dark adaptation. Every colour keeps its place in
// the order of brightness (the standard colours' relative luminance: black, blue, red,
// dark grey, magenta, brown, light blue, light red, green, cyan, light magenta, light
// grey, light green, light cyan, yellow, white), spread evenly from a dim red to full
// red, so that what stood out still stands out. Black stays black.
//
// The front ends draw the screen's picture through ShownPalette(), the pointer and the
// cursor included; the screens never know which palette is shown.
#pragma once

#include "platform/display.h"

namespace vorna {

inline constexpr Palette kNightPalette = {
    0x000000, 0x400000, 0xA00000, 0xAD0000, 0x4E0000, 0x690000, 0x770000, 0xC80000,
    0x5B0000, 0x840000, 0xD60000, 0xE40000, 0x920000, 0xBB0000, 0xF10000, 0xFF0000,
};

// Which palette the front end shows: kVgaPalette by day, kNightPalette at night.
bool NightVision();
void SetNightVision(bool on);
const Palette& ShownPalette();

}  // namespace vorna
