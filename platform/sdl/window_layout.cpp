#include "platform/sdl/window_layout.h"

#include <algorithm>

#include "platform/mouse.h"
#include "platform/screen_picture.h"

namespace vorna {

ScreenLayout FitScreen(int drawableWidth, int drawableHeight, DisplayMode mode) {
  const int pictureHeight = PictureHeight(mode);
  drawableWidth = std::max(drawableWidth, 1);
  drawableHeight = std::max(drawableHeight, 1);
  ScreenLayout layout;
  // The size that fills the window in one direction, the picture's shape kept.
  const long long heightAtFullWidth = static_cast<long long>(drawableWidth) * pictureHeight / kGraphicsWidth;
  if (heightAtFullWidth <= drawableHeight) {
    layout.width = drawableWidth;
    layout.height = static_cast<int>(std::max(heightAtFullWidth, 1LL));
  } else {
    layout.width = static_cast<int>(std::max(static_cast<long long>(drawableHeight) * kGraphicsWidth / pictureHeight, 1LL));
    layout.height = drawableHeight;
  }
  const int whole = std::min(drawableWidth / kGraphicsWidth, drawableHeight / pictureHeight);
  // The whole factor when it covers at least nine tenths of that size.
  if (whole >= 1 && 10LL * whole * kGraphicsWidth >= 9LL * layout.width) {
    layout.scale = whole;
    layout.width = kGraphicsWidth * whole;
    layout.height = pictureHeight * whole;
  } else {
    layout.scale = 0;
  }
  layout.left = (drawableWidth - layout.width) / 2;
  layout.top = (drawableHeight - layout.height) / 2;
  return layout;
}

MouseStatus MousePositionAt(const ScreenLayout& layout, DisplayMode mode, int x, int y) {
  const int pictureHeight = PictureHeight(mode);
  const long long inX = std::clamp(x - layout.left, 0, layout.width - 1);
  const long long inY = std::clamp(y - layout.top, 0, layout.height - 1);
  const int px = static_cast<int>(inX * kGraphicsWidth / layout.width);
  const int py = static_cast<int>(inY * pictureHeight / layout.height);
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
