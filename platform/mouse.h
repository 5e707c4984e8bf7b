// The mouse driver: show and hide its pointer, read position and buttons.
#pragma once

#include "platform/backend.h"

namespace vorna {

// Driver function 1: raises the pointer counter (never above 0); the pointer shows at 0.
void MouseShowCursor();
// Driver function 2: lowers the pointer counter; the pointer hides.
void MouseHideCursor();
// Driver function 3: position and buttons. Text mode: the virtual 640 x 200 grid, 8 per
// column and row (cell (c, r) is (8(c-1), 8(r-1))). Graphics mode: pixels.
MouseStatus MouseReadStatus();

}  // namespace vorna
