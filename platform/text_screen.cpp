#include "platform/text_screen.h"

namespace vorna {

// Not built yet.
void ClearScreen() {}
void GoTo(int, int) {}
int WhereColumn() { return 1; }
int WhereRow() { return 1; }
void SetTextColour(int) {}
void SetBackground(int) {}
void WriteText(std::string_view) {}
void WriteLine(std::string_view) {}
void ReadLine() {}
bool KeyPressed() { return false; }
std::uint8_t ReadKey() { return 13; }
void Delay(unsigned) {}
void PushKey(std::uint8_t) {}
void ClearKeyBuffer() {}

}  // namespace vorna
