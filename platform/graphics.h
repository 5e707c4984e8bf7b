// The 640 x 480, 16-colour graphics screen. Every operation is clipped at the screen's
// edges: no argument can make it write outside the framebuffer. Coordinates are plain
// ints and may lie anywhere.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vorna {

inline constexpr int kDriverVga = 9;
inline constexpr int kModeVgaHi = 2;
inline constexpr int kEmptyFill = 0;
inline constexpr int kSolidFill = 1;
inline constexpr int kCopyPut = 0;
inline constexpr int kXorPut = 1;
inline constexpr int kOrPut = 2;
inline constexpr int kAndPut = 3;
inline constexpr int kNotPut = 4;  // the stored block inverted, copied

// Switches to graphics mode, cleared to black; drawing colour 15, solid fill in 15.
void InitGraph(int driver, int mode, std::string_view driverPath);
// Back to the text screen.
void CloseGraph();
int GetMaxX();  // 639
int GetMaxY();  // 479
void ClearDevice();
void SetColor(int colour);
int GetColor();
// Pattern 0 (empty) fills with black whatever the colour; 1 is solid.
void SetFillStyle(int pattern, int colour);
// The rectangle, edges included, filled with the fill style; no outline.
void Bar(int x1, int y1, int x2, int y2);
// 4-connected fill of the region around (x, y) bounded by `borderColour`.
void FloodFill(int x, int y, int borderColour);
void PutPixel(int x, int y, int colour);
int GetPixel(int x, int y);  // 0 off the screen
// Bresenham, both ends included.
void Line(int x1, int y1, int x2, int y2);
void Circle(int x, int y, int radius);
void Ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius);
void Rectangle(int x1, int y1, int x2, int y2);

// A stored block of pixels, as GetImage fills it and PutImage draws it.
using ImageBuffer = std::vector<std::uint8_t>;
unsigned ImageSize(int x1, int y1, int x2, int y2);
void GetImage(int x1, int y1, int x2, int y2, ImageBuffer& buffer);
// Combines the stored block with the screen at (x, y) as its top left corner. With
// kXorPut putting it twice at the same place restores the screen.
void PutImage(int x, int y, const ImageBuffer& buffer, int op);

// Code page 852 text in the 8 x 8 font, top left corner at (x, y), in the drawing colour.
void OutTextXY(int x, int y, std::string_view text);

}  // namespace vorna
