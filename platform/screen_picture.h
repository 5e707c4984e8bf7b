// The picture of the screen as 0xRRGGBB pixels, for every front end that shows pixels:
// the text screen as 640 x 400 (80 x 25 cells of the 8 x 16 font) with what the display
// model does not hold drawn over it (the blinking cursor, the mouse driver's text
// pointer), the graphics screen as its 640 x 480 pixels. Colour numbers become colours
// here only, through one palette.
#pragma once

#include <cstdint>

#include "platform/display.h"

namespace vorna {

// A text cell's size in the picture.
inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;
inline constexpr int kTextPictureHeight = kTextRows * kCellHeight;  // 400

// The picture is 640 pixels wide and this many rows high.
int PictureHeight(DisplayMode mode);

// What a front end draws over the text screen. The cursor's blink and the pointer's
// position are the front end's; the model says only where the cursor stands and whether
// the pointer shows.
struct ScreenOverlay {
  bool cursorVisible = false;   // the blinking cursor, in its on phase
  bool pointerVisible = false;  // the mouse driver's text pointer
  int pointerColumn = 1, pointerRow = 1;
};

// The attribute a text cell shows in: its own, or under the visible pointer the
// pointer's look. The one place that look is defined, for the picture and for a front
// end that shows cells in colours of its own (the terminal).
std::uint8_t ShownAttribute(const DisplayState& display, const ScreenOverlay& overlay, int column, int row);

// The whole picture, 640 wide and PictureHeight(display.mode) rows, into `pixels`.
void RenderScreen(const DisplayState& display, const ScreenOverlay& overlay, std::uint32_t* pixels,
                  const Palette& palette = kVgaPalette);
// One cell of the text screen only, into the same picture.
void RenderTextCell(const DisplayState& display, const ScreenOverlay& overlay, int column, int row,
                    std::uint32_t* pixels, const Palette& palette = kVgaPalette);

}  // namespace vorna
