// Where the program's screen stands in a terminal of any size, and the mouse's cell back
// to what the driver reads: the text screen's 80 x 25 cells centred, the graphics
// screen's 640 x 480 pixels over a rectangle of cells (the whole terminal as dots, or an
// image as large as whole multiples of its pixels allow).
#pragma once

#include <cstdint>

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/terminal/terminal_input.h"

namespace vorna {

struct TerminalSize {
  int columns = kTextColumns;
  int rows = kTextRows;
  // One cell's pixels, 0 when the terminal does not say.
  int cellWidth = 0;
  int cellHeight = 0;
  // The largest image it shows, in pixels, 0 when it does not say (xterm shows no sixel
  // image beyond its limit at all).
  int imageWidthLimit = 0;
  int imageHeightLimit = 0;

  // Smaller terminals show only a message asking for more room.
  bool Fits() const { return columns >= kTextColumns && rows >= kTextRows; }
  bool operator==(const TerminalSize&) const = default;
};

// The left and top of the text screen in the terminal, in whole cells from 0: centred.
struct CellOffset {
  int left = 0;
  int top = 0;
};
CellOffset TextScreenOffset(const TerminalSize& size);

// The rectangle the graphics screen's 640 x 480 pixels cover, in cells from the
// terminal's top left corner (fractions of a cell where an image does not end on a cell's
// edge).
struct PictureArea {
  double left = 0, top = 0;
  double width = kTextColumns, height = kTextRows;
};
// The whole terminal, for pictures of dots.
PictureArea WholeTerminal(const TerminalSize& size);

// What the mouse driver reads for the last report: in text mode the text screen's cell
// under it on the driver's 640 x 200 grid, in graphics mode the pixel under the pointer
// (the middle of the reported cell, or the reported pixel where the terminal reports
// pixels). Cells beyond the screen read as its nearest edge. Before the first report,
// the top left corner (0, 0), where the driver starts.
MouseStatus DriverMouseStatus(const TerminalMouse& mouse, DisplayMode mode, const TerminalSize& size,
                              const PictureArea& picture);

}  // namespace vorna
