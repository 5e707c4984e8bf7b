#include "ui/input.h"

#include "platform/mouse.h"
#include "platform/text_screen.h"

namespace vorna {

InputState inputState;

void ShowMousePointer() { MouseShowCursor(); }
void HideMousePointer() { MouseHideCursor(); }

// Each read is a call of its own, as the driver's function 3 is called once per value.
std::uint16_t ReadMouseX() { return MouseReadStatus().x; }
std::uint16_t ReadMouseY() { return MouseReadStatus().y; }
std::uint16_t ReadMouseButtons() { return MouseReadStatus().buttons; }

void PollInput() {
  if (KeyPressed()) {
    inputState.keyCode = ReadKey();
    if (inputState.keyCode == kKeyExtended) inputState.keyCode = ReadKey();
  }
  inputState.mouseX = ReadMouseX();
  inputState.mouseY = static_cast<std::uint8_t>(ReadMouseY() & 0xFF);
  inputState.mouseButtons = static_cast<std::uint8_t>(ReadMouseButtons() & 0xFF);
}

bool MouseChanged() {
  return inputState.mouseX != inputState.prevMouseX || inputState.mouseY != inputState.prevMouseY ||
         inputState.mouseButtons != inputState.prevMouseButtons;
}

void RememberMouse() {
  inputState.prevMouseX = inputState.mouseX;
  inputState.prevMouseY = inputState.mouseY;
  inputState.prevMouseButtons = inputState.mouseButtons;
}

void ReadKeyBlocking() {
  inputState.keyCode = ReadKey();
  if (inputState.keyCode == kKeyExtended) inputState.keyCode = ReadKey();
}

}  // namespace vorna
