#include "platform/sdl/window_layout.h"

#include <algorithm>

#include "platform/mouse.h"
#include "platform/screen_picture.h"

namespace vorna {

ScreenLayout FitScreen(int drawableWidth, int drawableHeight, DisplayMode mode) {
  ScreenLayout layout;
  int height = PictureHeight(mode);
  layout.scale = std::max(1, std::min(drawableWidth / kGraphicsWidth, drawableHeight / height));
  layout.width = kGraphicsWidth * layout.scale;
  layout.height = height * layout.scale;
  layout.left = (drawableWidth - layout.width) / 2;
  layout.top = (drawableHeight - layout.height) / 2;
  return layout;
}

MouseStatus MousePositionAt(const ScreenLayout& layout, DisplayMode mode, int x, int y) {
  int px = std::clamp((x - layout.left) / layout.scale, 0, kGraphicsWidth - 1);
  int py = std::clamp((y - layout.top) / layout.scale, 0, PictureHeight(mode) - 1);
  MouseStatus status;
  if (mode == DisplayMode::kText) {
    status.x = MouseXOfColumn(px / kCellWidth + 1);
    status.y = MouseYOfRow(py / kCellHeight + 1);
  } else {
    status.x = static_cast<std::uint16_t>(px);
    status.y = static_cast<std::uint16_t>(py);
  }
  return status;
}

}  // namespace vorna
