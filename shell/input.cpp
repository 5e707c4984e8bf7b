#include "shell/input.h"

namespace vorna {

InputState inputState;

// Not built yet.
void ShowMousePointer() {}
void HideMousePointer() {}
std::uint16_t ReadMouseX() { return 0; }
std::uint16_t ReadMouseY() { return 0; }
std::uint16_t ReadMouseButtons() { return 0; }
void PollInput() {}
bool MouseChanged() { return false; }
void RememberMouse() {}
void ReadKeyBlocking() {}

}  // namespace vorna
