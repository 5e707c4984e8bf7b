// How the window shows the display model: the text screen as 640 x 400 pixels (80 x 25
// cells of the 8 x 16 font), the graphics screen as 640 x 480, each scaled by a whole
// factor and centred in the window; and where a window position falls on the screen.
#pragma once

#include <cstdint>

#include "platform/backend.h"
#include "platform/display.h"

namespace vorna {

inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;
inline constexpr int kTextScreenHeight = kTextRows * kCellHeight;  // 400

// The screen's rectangle inside the window's drawable area, in drawable pixels.
struct ScreenLayout {
  int scale = 1;
  int left = 0, top = 0;
  int width = kGraphicsWidth, height = kGraphicsHeight;
};

int ScreenHeight(DisplayMode mode);
// The largest whole factor that fits (at least 1), the screen centred.
ScreenLayout FitScreen(int drawableWidth, int drawableHeight, DisplayMode mode);

// A drawable position as the mouse driver reports it: in text mode the virtual 640 x 200
// grid, 8 per cell (so always multiples of 8), in graphics mode the pixel; positions off
// the screen are clamped to its edge.
MouseStatus MousePositionAt(const ScreenLayout& layout, DisplayMode mode, int x, int y);

// What the window draws over the model in text mode.
struct ScreenOverlay {
  bool cursorVisible = false;  // the blinking cursor, in its on phase
  bool pointerVisible = false;  // the mouse driver's pointer: the cell under it inverted
  int pointerColumn = 1, pointerRow = 1;
};

// The screen as 0xRRGGBB pixels, 640 wide, ScreenHeight(display.mode) rows.
void RenderScreen(const DisplayState& display, const ScreenOverlay& overlay, std::uint32_t* pixels);
// One cell of the text screen only, into the same picture.
void RenderTextCell(const DisplayState& display, const ScreenOverlay& overlay, int column, int row,
                    std::uint32_t* pixels);

}  // namespace vorna
