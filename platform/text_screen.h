// The 80 x 25 colour text screen and the keyboard. Columns and rows count from 1.
// All text is code page 852 bytes.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/keys.h"

namespace vorna {

// Every cell becomes a blank in the current background; the cursor goes to (1, 1).
void ClearScreen();
// The next write starts at (column, row).
void GoTo(int column, int row);
int WhereColumn();
int WhereRow();
// 0 to 15.
void SetTextColour(int colour);
// Only the three low bits count: 8 gives black, 15 light grey.
void SetBackground(int colour);
// Writes from the cursor on in the current attribute. A character written in column 80
// moves the cursor to column 1 of the next row; one written in column 80 of row 25
// scrolls the screen up by one row.
void WriteText(std::string_view text);
// As WriteText, then the cursor goes to column 1 of the next row (scrolling at row 25).
void WriteLine(std::string_view text = {});
// Echoes what is typed at the cursor, Backspace removes the last character, Enter ends
// and moves the cursor to column 1 of the next row. The text is not kept.
void ReadLine();

// True when a key is waiting; never waits (a backend may pause a few milliseconds).
bool KeyPressed();
// Waits for a key (the codes of platform/keys.h). An extended key gives kKeyExtended
// first and its scan code at the next call.
std::uint8_t ReadKey();
void Delay(unsigned milliseconds);

}  // namespace vorna
