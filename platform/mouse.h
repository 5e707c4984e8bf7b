// The mouse driver: show and hide its pointer, read position and buttons, and where a
// text cell lies in the driver's text-mode positions.
#pragma once

#include <cstdint>

#include "platform/backend.h"

namespace vorna {

// Driver function 1: raises the pointer counter (never above 0); the pointer shows at 0.
void MouseShowCursor();
// Driver function 2: lowers the pointer counter; the pointer hides.
void MouseHideCursor();
// Driver function 3: position and buttons. Text mode: the virtual 640 x 200 grid below.
// Graphics mode: pixels.
MouseStatus MouseReadStatus();

// The driver's text-mode grid: a virtual 640 x 200 screen, the same number of units to
// every column and every row, each cell reported by its top left corner (cell (c, r) is
// (8(c-1), 8(r-1))). Front ends turn a cell into a position with these, screens a
// position into a cell; the driver's own values may lie anywhere within a cell.
inline constexpr int kMouseUnitsPerCell = 8;

constexpr std::uint16_t MouseXOfColumn(int column) {
  return static_cast<std::uint16_t>((column - 1) * kMouseUnitsPerCell);
}
constexpr std::uint16_t MouseYOfRow(int row) { return static_cast<std::uint16_t>((row - 1) * kMouseUnitsPerCell); }
constexpr int ColumnAtMouseX(int x) { return x / kMouseUnitsPerCell + 1; }
constexpr int RowAtMouseY(int y) { return y / kMouseUnitsPerCell + 1; }

}  // namespace vorna
