#include "platform/sdl/sdl_screen.h"

#include <algorithm>

#include "platform/fonts.h"

namespace vorna {
namespace {

// The scan lines of a cell the hardware cursor covers (the VGA's default underline).
constexpr int kCursorFirstLine = 13;
constexpr int kCursorLastLine = 14;

// The mouse driver's text pointer: the cell's colours inverted, the intensity bit kept.
constexpr std::uint8_t kPointerMask = 0x77;

void RenderCell(const TextCell& cell, std::uint8_t attribute, bool cursor, std::uint32_t* topLeft) {
  const Glyph8x16& glyph = kTextFont8x16[cell.character];
  std::uint32_t fg = kVgaPalette[TextColourOf(attribute)];
  std::uint32_t bg = kVgaPalette[BackgroundOf(attribute)];
  for (int line = 0; line < kCellHeight; ++line) {
    std::uint8_t bits = glyph[line];
    if (cursor && line >= kCursorFirstLine && line <= kCursorLastLine) bits = 0xFF;
    std::uint32_t* out = topLeft + line * kGraphicsWidth;
    for (int bit = 0; bit < kCellWidth; ++bit) out[bit] = (bits & (0x80 >> bit)) ? fg : bg;
  }
}

}  // namespace

int ScreenHeight(DisplayMode mode) { return mode == DisplayMode::kText ? kTextScreenHeight : kGraphicsHeight; }

ScreenLayout FitScreen(int drawableWidth, int drawableHeight, DisplayMode mode) {
  ScreenLayout layout;
  int height = ScreenHeight(mode);
  layout.scale = std::max(1, std::min(drawableWidth / kGraphicsWidth, drawableHeight / height));
  layout.width = kGraphicsWidth * layout.scale;
  layout.height = height * layout.scale;
  layout.left = (drawableWidth - layout.width) / 2;
  layout.top = (drawableHeight - layout.height) / 2;
  return layout;
}

MouseStatus MousePositionAt(const ScreenLayout& layout, DisplayMode mode, int x, int y) {
  int px = std::clamp((x - layout.left) / layout.scale, 0, kGraphicsWidth - 1);
  int py = std::clamp((y - layout.top) / layout.scale, 0, ScreenHeight(mode) - 1);
  MouseStatus status;
  if (mode == DisplayMode::kText) {
    status.x = static_cast<std::uint16_t>(px / kCellWidth * 8);
    status.y = static_cast<std::uint16_t>(py / kCellHeight * 8);
  } else {
    status.x = static_cast<std::uint16_t>(px);
    status.y = static_cast<std::uint16_t>(py);
  }
  return status;
}

void RenderTextCell(const DisplayState& display, const ScreenOverlay& overlay, int column, int row,
                    std::uint32_t* pixels) {
  const TextCell& cell = display.Cell(column, row);
  std::uint8_t attribute = cell.attribute;
  if (overlay.pointerVisible && column == overlay.pointerColumn && row == overlay.pointerRow) {
    attribute ^= kPointerMask;
  }
  bool cursor = overlay.cursorVisible && column == display.cursorColumn && row == display.cursorRow;
  RenderCell(cell, attribute, cursor, pixels + (row - 1) * kCellHeight * kGraphicsWidth + (column - 1) * kCellWidth);
}

void RenderScreen(const DisplayState& display, const ScreenOverlay& overlay, std::uint32_t* pixels) {
  if (display.mode == DisplayMode::kGraphics) {
    for (std::size_t i = 0; i < display.pixels.size(); ++i) pixels[i] = kVgaPalette[display.pixels[i] & 0x0F];
    return;
  }
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kTextColumns; ++column) RenderTextCell(display, overlay, column, row, pixels);
  }
}

}  // namespace vorna
