// Snapshots of the display: the text screen as UTF-8 text plus an attribute map, the
// graphics screen as an 8-bit indexed PNG with the VGA palette (platform/indexed_png.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/indexed_png.h"

namespace vorna {

// 25 lines of 80 characters, each cell's code page 852 byte as UTF-8.
std::string TextSnapshot(const DisplayState& display);
// 25 lines of 80 "fb" hex pairs, then "cursor C R" and "pointer shown|hidden".
std::string AttributeSnapshot(const DisplayState& display);

// The number of pixels whose indices differ, and in `diff` an image of them: light red
// where they differ over the expected image in dark grey. -1 when the sizes differ.
long DiffIndexedImages(const IndexedImage& expected, const IndexedImage& actual, IndexedImage& diff);

// NAME.txt and NAME.attr in text mode, NAME.png in graphics mode, in `directory`.
// False with the failing path when a file cannot be written.
bool WriteSnapshot(const DisplayState& display, const std::string& directory, const std::string& name,
                   std::string& failedPath);

}  // namespace vorna
