#include "platform/terminal/terminal_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/mouse.h"

namespace vorna {

CellOffset TextScreenOffset(const TerminalSize& size) {
  return CellOffset{std::max(0, (size.columns - kTextColumns) / 2), std::max(0, (size.rows - kTextRows) / 2)};
}

PictureArea WholeTerminal(const TerminalSize& size) {
  return PictureArea{0, 0, static_cast<double>(std::max(size.columns, 1)), static_cast<double>(std::max(size.rows, 1))};
}

MouseStatus DriverMouseStatus(const TerminalMouse& mouse, DisplayMode mode, const TerminalSize& size,
                              const PictureArea& picture) {
  MouseStatus status;
  status.buttons = mouse.buttons;
  // Before the first report the driver reads where it starts, the top left corner.
  if (!mouse.reported) return status;
  if (mode == DisplayMode::kGraphics) {
    // The pointer's place in its cell, as a fraction of the picture, in pixels.
    auto pixel = [](int cell, double fraction, double start, double extent, int pixels) {
      const double at = (cell - 1 + fraction - start) / extent * pixels;
      return static_cast<std::uint16_t>(std::clamp(std::floor(at), 0.0, pixels - 1.0));
    };
    status.x = pixel(mouse.column, mouse.columnFraction, picture.left, picture.width, kGraphicsWidth);
    status.y = pixel(mouse.row, mouse.rowFraction, picture.top, picture.height, kGraphicsHeight);
    return status;
  }
  const CellOffset offset = TextScreenOffset(size);
  status.x = MouseXOfColumn(std::clamp(mouse.column - offset.left, 1, kTextColumns));
  status.y = MouseYOfRow(std::clamp(mouse.row - offset.top, 1, kTextRows));
  return status;
}

}  // namespace vorna
