// Compares the graphics framebuffer with a committed PNG (8-bit indexed, palette index =
// colour number). With VORNA_UPDATE_SNAPSHOTS=1 the file is (re)written instead.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace vorna::testing {

// `path` is relative to the source tree (VORNA_SOURCE_DIR), e.g.
// "tests/unit/maplayers/expected/grid-north.png". On a difference the produced image is
// kept beside the temporary directory's other files and the message names it.
::testing::AssertionResult FramebufferMatches(const std::string& path);

// Every framebuffer pixel to 0.
void ClearFramebuffer();
// The number of pixels of this colour.
int CountPixels(int colour);

}  // namespace vorna::testing
