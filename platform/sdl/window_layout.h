// Where the screen's picture (platform/screen_picture.h) lies in the window, and where a
// window position falls on the screen. The picture is centred and as large as fits: by a
// whole factor, each pixel a sharp square, unless that would leave more than a tenth of
// the fitting size empty, when it fills the window at the fractional scale that fits
// (scaled smoothly, platform/sdl/picture_scaler.h); below 1x always fractional, never
// cut.
#pragma once

#include "platform/backend.h"
#include "platform/display.h"

namespace vorna {

// The picture's rectangle inside the window's drawable area, in drawable pixels.
struct ScreenLayout {
  int scale = 1;  // the whole factor, or 0 when scaled by width / 640 (and height alike)
  int left = 0, top = 0;
  int width = kGraphicsWidth, height = kGraphicsHeight;
};

ScreenLayout FitScreen(int drawableWidth, int drawableHeight, DisplayMode mode);

// A drawable position as the mouse driver reports it: in text mode the cell under it on
// the driver's text grid (platform/mouse.h), in graphics mode the pixel; positions off
// the screen are clamped to its edge.
MouseStatus MousePositionAt(const ScreenLayout& layout, DisplayMode mode, int x, int y);

}  // namespace vorna
