#include "platform/mouse.h"

namespace vorna {

// Not built yet.
void MouseShowCursor() {}
void MouseHideCursor() {}
MouseStatus MouseReadStatus() { return {}; }

}  // namespace vorna
