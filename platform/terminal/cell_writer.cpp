#include "platform/terminal/cell_writer.h"

#include "platform/cp852.h"
#include "platform/terminal/terminal_colours.h"

namespace vorna {

void CellWriter::Update(const CellGrid& grid, std::string& out) {
  const bool known = shown_.columns == grid.columns && shown_.rows == grid.rows;
  int nextColumn = -1, nextRow = -1, textColour = -1, background = -1;
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      const TerminalCell& cell = grid.At(column, row);
      if (known && shown_.At(column, row) == cell) continue;
      // A cell an image covers is left to the image, once it is blank: a terminal that
      // does not draw the image (beyond its limits) shows no stale text there.
      if (cell.image && known && shown_.At(column, row).image) continue;
      const TerminalCell written = cell.image ? TerminalCell{} : cell;
      if (row != nextRow || column != nextColumn) {
        out += "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
      }
      if (written.textColour != textColour || written.background != background) {
        AppendColours(out, written.textColour, written.background);
        textColour = written.textColour;
        background = written.background;
      }
      AppendUtf8(out, written.character);
      nextRow = row;
      nextColumn = column + 1;
    }
  }
  shown_ = grid;
}

}  // namespace vorna
