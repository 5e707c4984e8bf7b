// The graphics library's part of the program's state (platform/program_state.h): the
// colours and fill of later drawing, and what a drawing operation keeps while it runs.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/graphics_modes.h"

namespace vorna {

struct DrawingState {
  std::uint8_t colour = 15;
  int fillPattern = kSolidFill;
  std::uint8_t fillColour = 15;
};

struct GraphicsState {
  DrawingState drawing;
  // Set by every pixel write; an operation that wrote anything raises the display's
  // revision once when it ends.
  bool framebufferTouched = false;
  // FloodFill's pixels already filled, marked with the fill's number (after 65,535 fills
  // it comes round to 0, and the marks are cleared), and its seeds.
  std::vector<std::uint16_t> filled = std::vector<std::uint16_t>(kGraphicsWidth * kGraphicsHeight);
  std::uint16_t fillNumber = 0;
  std::vector<std::pair<int, int>> seeds;
};

}  // namespace vorna
