// Brings a terminal from what it shows to a new grid of cells, writing only the cells
// that differ: cursor moves, colours, characters as UTF-8. A cell an image covers is
// blanked when it comes under the image and left alone after that.
#pragma once

#include <string>

#include "platform/terminal/terminal_cells.h"

namespace vorna {

class CellWriter {
 public:
  // The terminal was cleared to blanks in colours the writer does not know, or shows
  // something else: every cell is written at the next update.
  void Forget() { shown_.Reset(0, 0); }
  // Appends to `out` what makes the terminal show `grid`. Leaves the colours set and the
  // cursor where the last write put it.
  void Update(const CellGrid& grid, std::string& out);

 private:
  CellGrid shown_;
};

}  // namespace vorna
