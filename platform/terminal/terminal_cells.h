// What a terminal shows, cell by cell: a character and its two colour numbers. The front
// end composes the whole terminal this way and writes only the cells that changed.
#pragma once

#include <cstdint>
#include <vector>

namespace vorna {

struct TerminalCell {
  char32_t character = U' ';
  std::uint8_t textColour = 7;  // 0-15
  std::uint8_t background = 0;  // 0-15
  // Covered by an image the front end sends apart: left as the image drew it.
  bool image = false;
  // A character the graphics font drew, shown as itself over the dots.
  bool text = false;
  bool operator==(const TerminalCell&) const = default;
};

struct CellGrid {
  int columns = 0;
  int rows = 0;
  std::vector<TerminalCell> cells;  // row-major from the top left corner

  void Reset(int newColumns, int newRows) {
    columns = newColumns;
    rows = newRows;
    cells.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), TerminalCell{});
  }
  // Column and row from 0.
  TerminalCell& At(int column, int row) { return cells[static_cast<std::size_t>(row * columns + column)]; }
  const TerminalCell& At(int column, int row) const {
    return cells[static_cast<std::size_t>(row * columns + column)];
  }
};

}  // namespace vorna
