// Ctrl+S in a front end: the screen's picture as it is shown (the palette in use, the
// text pointer where it stands; the front ends leave out the blinking cursor) saved as a
// PNG of the 16 colours named by the date and time, in the user's pictures directory or
// else the working directory.
#pragma once

#include <string>

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/screen_picture.h"

namespace vorna {

// "vorna-2026-12-24-2130.png" for the first picture of a minute, then
// "vorna-2026-12-24-2130-2.png", "-3" and so on (n from 1).
std::string ScreenshotName(const ClockReading& at, int n);

// PicturesDirectory(), or else the working directory, as an absolute path.
std::string ScreenshotDirectory();

// Saves the picture into `directory` under the first name of the minute `at` that no file
// has yet, never over one. Returns the file's path, or empty with the reason in `error`.
std::string SaveScreenshot(const DisplayState& display, const ScreenOverlay& overlay, const Palette& palette,
                           const std::string& directory, const ClockReading& at, std::string& error);

}  // namespace vorna
