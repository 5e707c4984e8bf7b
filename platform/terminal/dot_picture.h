// The graphics screen in character cells, for terminals that cannot show images: its
// pixels as dots (Braille, 2 x 4 to a cell; half blocks, 1 x 2, where the terminal's font
// has no Braille), the whole terminal wide and high, and on top of the dots what the
// graphics font wrote, as real characters at their nearest cells.
//
// A dot lights when any pixel of its part of the screen differs from the cell's
// background (the colour most of the cell's pixels have), so a one-pixel star stays one
// dot however small the terminal; the dots take the colour most of the other pixels have.
// The pixels of characters shown as text make no dots. Text keeps its characters side by
// side (a terminal's cell is not a glyph's width): each run of characters starts at the
// cell nearest its first glyph's left edge, in the row of its glyphs' middle, moved left
// to end within the screen, and down (or up) by a row or more when another text already
// stands there, so that lines drawn closer together than the cells are all kept.
#pragma once

#include "platform/display.h"
#include "platform/terminal/terminal_cells.h"

namespace vorna {

enum class DotStyle { kBraille, kHalfBlocks };

// Fills `grid` (sized to the terminal) with the graphics screen.
void ComposeDotPicture(const DisplayState& display, DotStyle style, CellGrid& grid);

}  // namespace vorna
