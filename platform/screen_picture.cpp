#include "platform/screen_picture.h"

#include "platform/fonts.h"

namespace vorna {
namespace {

// The scan lines of a cell the hardware cursor covers (the VGA's default underline).
constexpr int kCursorFirstLine = 13;
constexpr int kCursorLastLine = 14;

// The mouse driver's text pointer: the cell's colours inverted, the intensity bit kept.
constexpr std::uint8_t kPointerMask = 0x77;

void RenderCell(const TextCell& cell, std::uint8_t attribute, bool cursor, const Palette& palette,
                std::uint32_t* topLeft) {
  const Glyph8x16& glyph = kTextFont8x16[cell.character];
  std::uint32_t fg = palette[TextColourOf(attribute)];
  std::uint32_t bg = palette[BackgroundOf(attribute)];
  for (int line = 0; line < kCellHeight; ++line) {
    std::uint8_t bits = glyph[line];
    if (cursor && line >= kCursorFirstLine && line <= kCursorLastLine) bits = 0xFF;
    std::uint32_t* out = topLeft + line * kGraphicsWidth;
    for (int bit = 0; bit < kCellWidth; ++bit) out[bit] = (bits & (0x80 >> bit)) ? fg : bg;
  }
}

}  // namespace

int PictureHeight(DisplayMode mode) { return mode == DisplayMode::kText ? kTextPictureHeight : kGraphicsHeight; }

std::uint8_t ShownAttribute(const DisplayState& display, const ScreenOverlay& overlay, int column, int row) {
  std::uint8_t attribute = display.Cell(column, row).attribute;
  if (overlay.pointerVisible && column == overlay.pointerColumn && row == overlay.pointerRow) {
    attribute ^= kPointerMask;
  }
  return attribute;
}

void RenderTextCell(const DisplayState& display, const ScreenOverlay& overlay, int column, int row,
                    std::uint32_t* pixels, const Palette& palette) {
  bool cursor = overlay.cursorVisible && column == display.cursorColumn && row == display.cursorRow;
  RenderCell(display.Cell(column, row), ShownAttribute(display, overlay, column, row), cursor, palette,
             pixels + (row - 1) * kCellHeight * kGraphicsWidth + (column - 1) * kCellWidth);
}

void RenderScreen(const DisplayState& display, const ScreenOverlay& overlay, std::uint32_t* pixels,
                  const Palette& palette) {
  if (display.mode == DisplayMode::kGraphics) {
    for (std::size_t i = 0; i < display.pixels.size(); ++i) pixels[i] = palette[display.pixels[i] & 0x0F];
    return;
  }
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kTextColumns; ++column) RenderTextCell(display, overlay, column, row, pixels, palette);
  }
}

}  // namespace vorna
