#include "platform/mouse.h"

#include "platform/display.h"

namespace vorna {

void MouseShowCursor() {
  DisplayState& display = Display();
  if (display.pointerLevel < 0) ++display.pointerLevel;
  ++display.revision;
}

void MouseHideCursor() {
  DisplayState& display = Display();
  --display.pointerLevel;
  ++display.revision;
}

MouseStatus MouseReadStatus() { return CurrentBackend().ReadMouse(); }

}  // namespace vorna
