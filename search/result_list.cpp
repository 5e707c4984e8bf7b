#include "search/result_list.h"

#include <cstdint>

#include "catalogue/list_export.h"
#include "catalogue/list_row.h"
#include "map/sky_map.h"
#include "platform/colours.h"
#include "platform/text_screen.h"
#include "search/match_list.h"
#include "search/search_criteria.h"
#include "ui/input.h"

namespace vorna {
namespace {

// The thumb runs down the 22 cells below the up arrow and onto the down arrow.
constexpr std::int64_t kThumbTravel = 22;

// Sized for every pair a catalogue can hold, so a loose search loses nothing.
std::int64_t matchCount = 0;
std::int64_t resultPage = 1;
std::int64_t resultPageCount = 1;
std::int64_t selectedMatch = 1;
std::int64_t shownResultPage = 1;

const DoubleStarRecord& Entry(std::int64_t n) { return matchList.entries[static_cast<std::size_t>(n - 1)]; }

// Row 2 for the first entries, row 24 for the last: Trunc(selected / count x 22) + 2,
// worked out in whole numbers so that exact multiples land where they should.
int ThumbRow() { return static_cast<int>(selectedMatch * kThumbTravel / matchCount) + kListFirstRow; }

void DrawEntry(std::int64_t n, bool highlighted) {
  int row = ListScreenRow(n, resultPage);
  if (row == 0 || n < 1 || n > matchCount) return;
  DrawListRow(Entry(n), row, highlighted);
}

void DrawResultPage() {
  DrawListFrame(ListStatusLine(resultPage, resultPageCount, matchCount, true));
  SetTextColour(kNormalText);
  int thumbRow = ThumbRow();
  DrawScrollThumb(thumbRow);
  for (int i = 1; i <= kListPageRows; ++i) DrawEntry((resultPage - 1) * kListPageRows + i, false);
  DrawEntry(selectedMatch, true);
  GoTo(kScrollBarColumn, thumbRow);
  ShowMousePointer();
  shownResultPage = resultPage;
}

// Moves the highlight one entry down (+1) or up (-1), turning the page or redrawing the
// two rows where they are.
void MoveSelection(int step) {
  std::int64_t previous = selectedMatch;
  if (!StepListSelection(selectedMatch, resultPage, step)) {
    DrawEntry(previous, false);
    DrawEntry(selectedMatch, true);
  }
}

}  // namespace

void ShowResultList() {
  matchCount = static_cast<std::int64_t>(matchList.entries.size());
  resultPage = 1;
  selectedMatch = 1;
  resultPageCount = (matchCount + kListPageRows - 1) / kListPageRows;

  for (;;) {
    DrawResultPage();
    std::uint8_t key = kSpaceAsNoKey;
    do {
      WaitForListEvent();
      key = inputState.keyCode;
      if (key == scan::kDown && selectedMatch < matchCount) MoveSelection(+1);
      if (key == scan::kUp && selectedMatch > 1) MoveSelection(-1);
      if (ClickOnScrollUp() && resultPage > 1) --resultPage;
      if (ClickOnScrollDown() && resultPage < resultPageCount) ++resultPage;
      if (key == kKeyEnter) OpenSkyMap(Entry(selectedMatch).hd);
    } while (resultPage == shownResultPage && key != kKeyEnter && key != kKeyEsc && key != kKeyCapitalZ && key != kKeySmallZ);

    HideMousePointer();
    if (key == kKeyCapitalZ || key == kKeySmallZ) ExportList(matchList.entries, searchCriteria.showPositionAngle != 0);
    ShowMousePointer();
    if (key == kKeyEsc) {
      inputState.keyCode = kSpaceAsNoKey;
      return;
    }
  }
}

}  // namespace vorna
