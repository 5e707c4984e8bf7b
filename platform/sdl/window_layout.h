// Where the screen's picture (platform/screen_picture.h) lies in the window: scaled by a
// whole factor and centred; and where a window position falls on the screen.
#pragma once

#include "platform/backend.h"
#include "platform/display.h"

namespace vorna {

// The picture's rectangle inside the window's drawable area, in drawable pixels.
struct ScreenLayout {
  int scale = 1;
  int left = 0, top = 0;
  int width = kGraphicsWidth, height = kGraphicsHeight;
};

// The largest whole factor that fits (at least 1), the picture centred.
ScreenLayout FitScreen(int drawableWidth, int drawableHeight, DisplayMode mode);

// A drawable position as the mouse driver reports it: in text mode the cell under it on
// the driver's text grid (platform/mouse.h), in graphics mode the pixel; positions off
// the screen are clamped to its edge.
MouseStatus MousePositionAt(const ScreenLayout& layout, DisplayMode mode, int x, int y);

}  // namespace vorna
