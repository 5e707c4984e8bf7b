// The table both list screens (the whole catalogue and the search results) draw: the
// frame with its scroll bar in column 80, the row of one pair, the status line, the
// scroll-bar hot spots and the key wait. The export writes the same values in its own
// two layouts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/double_star_record.h"

namespace vorna {

inline constexpr int kListPageRows = 23;     // pairs a page
inline constexpr int kListFirstRow = 2;      // screen row of a page's first pair
inline constexpr int kListLastRow = 24;      // screen row of a page's last pair
inline constexpr int kScrollBarColumn = 80;  // the scroll bar; its arrows sit on rows 1 and 24

enum class ListLayout {
  kScreen,             // the list screens: box-drawing frame, separation marked with `
  kFileWithAngle,      // "lista.txt", 79 characters a line
  kFileWithoutAngle,   // "lista.txt" without the position-angle column, 74 characters
};

// One value of a row and the column (from 1) it is written from.
struct PlacedText {
  int column;
  std::string text;
};

// The values of a pair in writing order, as code page 852 text: constellation, name, HD,
// RA, Dec, mag1, mag2, magnitude difference, separation, position angle (not in the
// layout without it), aperture, attribute letters.
std::vector<PlacedText> ListRowValues(const DoubleStarRecord& record, ListLayout layout);

// The header line and the empty row of a layout.
std::string_view ListHeader(ListLayout layout);
std::string_view ListEmptyRow(ListLayout layout);

// Writes `text` over `line` from `column` on, character for character; a text that runs
// past the end makes the line longer.
void OverlayText(std::string& line, int column, std::string_view text);

// The empty row with every value of the pair written over it.
std::string ListLine(const DoubleStarRecord& record, ListLayout layout);

// Screen row (2..24) of entry `n` (from 1) when page `page` (from 1) is shown, or 0 when
// the entry is not on that page.
int ListScreenRow(std::int64_t n, std::int64_t page);

// Moves the selection of a list one entry down (step +1) or up (-1) while page `page` is
// shown, and turns the page when the new entry lies one row below it (going down) or one
// row above it (going up). Returns true when the page turned; otherwise the caller
// redraws the previous entry plain and the new one highlighted, where they are on the
// page. A selection left off the page by the mouse arrows thus moves without turning it.
bool StepListSelection(std::int64_t& selected, std::int64_t& page, int step);

// "Strona P z C. Znaleziono N gwiazd ▼/▲" and the key hint; the search result list
// writes a hyphen before "wyzej" where the catalogue list has a blank. Cut at 79
// characters so that it never reaches the last cell of the screen (which would scroll).
std::string ListStatusLine(std::int64_t page, std::int64_t pageCount, std::int64_t count,
                           bool hyphenBeforeHint);

// With the mouse pointer shown: hides it, clears the screen and writes the header row,
// the track rows, the down-arrow row (in light grey on black) and then the status line on
// row 25. Leaves the colours at 7 on 0; the caller draws the thumb and the rows in 15 and
// shows the pointer again.
void DrawListFrame(std::string_view statusLine);

// The thumb: a full block in column 80 of `row`, in the current colours.
void DrawScrollThumb(int row);

// Writes the row of a pair on screen row `row`: the empty table row, then each value from
// its column, in the current text colour; on red (background 4) when highlighted. Leaves
// the background at 0 and the cursor after the last value written.
void DrawListRow(const DoubleStarRecord& record, int row, bool highlighted);

// The key wait of the list screens: sets keyCode to 32 before every poll and polls until
// it is Enter, Esc, Up, Down, Z or z, or the left button alone is down on one of the
// scroll-bar arrows. After a click waits 100 milliseconds, which sets the repeat rate
// while the button is held.
void WaitForListEvent();
// The left button alone is down on the scroll bar's up arrow (column 80, row 1) or its
// down arrow (column 80, row 24).
bool ClickOnScrollUp();
bool ClickOnScrollDown();

}  // namespace vorna
