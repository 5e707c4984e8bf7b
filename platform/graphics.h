// The 640 x 480, 16-colour graphics screen. Every operation is clipped at the screen's
// edges: no argument can make it write outside the framebuffer. Coordinates are plain
// ints and may lie anywhere.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/graphics_modes.h"
#include "platform/program_state.h"

namespace vorna {

// Switches to graphics mode, cleared to black; drawing colour 15, solid fill in 15. The
// driver and mode are not checked and nothing is loaded.
void InitGraph(int driver, int mode, std::string_view driverPath);
// Back to the text screen.
void CloseGraph();
int GetMaxX();  // 639
int GetMaxY();  // 479
void ClearDevice();
// Colour numbers are taken modulo 16 (their low four bits), here and everywhere below.
constexpr std::uint8_t ColourNumber(int colour) { return static_cast<std::uint8_t>(colour & 0x0F); }
// Whether (x, y) is a pixel of the screen, the only ones an operation writes.
constexpr bool OnScreen(std::int64_t x, std::int64_t y) {
  return x >= 0 && x < kGraphicsWidth && y >= 0 && y < kGraphicsHeight;
}
inline void SetColor(int colour) { programState.graphics.drawing.colour = ColourNumber(colour); }
int GetColor();
// Pattern 0 (empty) fills with black whatever the colour; 1, and any other, is solid.
void SetFillStyle(int pattern, int colour);
// The rectangle, edges included, filled with the fill style; no outline.
void Bar(int x1, int y1, int x2, int y2);
// 4-connected fill of the region around (x, y) bounded by `borderColour`: every pixel of
// another colour reachable from (x, y) without crossing that colour takes the fill
// style. A seed off the screen or on the border colour fills nothing.
void FloodFill(int x, int y, int borderColour);
// Inline, for the sky map puts tens of thousands of single pixels in one redraw.
inline void PutPixel(int x, int y, int colour) {
  if (!OnScreen(x, y)) return;
  DisplayState& display = programState.display;
  display.Pixel(x, y) = ColourNumber(colour);
  ++display.revision;
}
int GetPixel(int x, int y);  // 0 off the screen
// Bresenham, both ends included; Line(a, b) and Line(b, a) light the same pixels.
void Line(int x1, int y1, int x2, int y2);
// Radius 0 is one pixel; a negative radius draws nothing.
void Circle(int x, int y, int radius);
// The part of the outline from `startAngle` to `endAngle` degrees, counter-clockwise from
// the right as seen on the screen; a span of 360 or more (0 to 360) is the full outline.
void Ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius);
void Rectangle(int x1, int y1, int x2, int y2);

// A stored block of pixels, as GetImage fills it and PutImage draws it.
using ImageBuffer = std::vector<std::uint8_t>;
// 0 for a block wider or taller than the screen, which cannot be stored.
unsigned ImageSize(int x1, int y1, int x2, int y2);
// Sizes `buffer` to ImageSize; pixels off the screen are stored black.
void GetImage(int x1, int y1, int x2, int y2, ImageBuffer& buffer);
// Combines the stored block with the screen at (x, y) as its top left corner. With
// kXorPut putting it twice at the same place restores the screen. A buffer that GetImage
// did not fill (too short for the size it states) draws nothing.
void PutImage(int x, int y, const ImageBuffer& buffer, int op);

// Code page 852 text in the 8 x 8 font, top left corner at (x, y), in the drawing colour.
void OutTextXY(int x, int y, std::string_view text);

}  // namespace vorna
