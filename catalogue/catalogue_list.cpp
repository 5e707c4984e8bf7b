#include "catalogue/catalogue_list.h"

#include <cstdint>

#include "catalogue/catalogue_file.h"
#include "catalogue/list_export.h"
#include "catalogue/list_row.h"
#include "map/sky_map.h"
#include "platform/colours.h"
#include "platform/text_screen.h"
#include "ui/input.h"
#include "ui/program_state.h"

namespace vorna {
namespace {

// The scroll bar is laid out for the delivered catalogue of 27 pages.
constexpr int kLaidOutPageCount = 27;

// N is read as a signed 16-bit number: the low half of the header's 32-bit field.
std::int16_t pairCount = 0;
std::int64_t pageCount = 1;
std::int64_t currentPage = 1;
std::int64_t selectedPair = 1;  // record number of the highlighted pair
std::int64_t shownPage = 1;     // currentPage when the page was last drawn

int ThumbRow() {
  if (pageCount == kLaidOutPageCount) {
    if (currentPage == kLaidOutPageCount) return 23;
    return static_cast<int>(currentPage * (pageCount / 23) + 1 - currentPage / 6);
  }
  // Other catalogue sizes: the thumb moves evenly down the track, rows 2 to 23.
  if (pageCount <= 1) return kListFirstRow;
  return static_cast<int>(kListFirstRow + (currentPage - 1) * (kListLastRow - 1 - kListFirstRow) / (pageCount - 1));
}

void DrawPair(std::int64_t n, bool highlighted) {
  int row = ListScreenRow(n, currentPage);
  if (row == 0 || n < 1 || n > pairCount) return;
  DrawListRow(ReadCatalogueRecord(n), row, highlighted);
}

void DrawPage() {
  DrawListFrame(ListStatusLine(currentPage, pageCount, pairCount, false));
  SetTextColour(kNormalText);
  int thumbRow = ThumbRow();
  DrawScrollThumb(thumbRow);
  for (int i = 1; i <= kListPageRows; ++i) DrawPair((currentPage - 1) * kListPageRows + i, false);
  DrawPair(selectedPair, true);
  GoTo(kScrollBarColumn, thumbRow);
  ShowMousePointer();
  shownPage = currentPage;
}

void MoveSelection(int step) {
  std::int64_t previous = selectedPair;
  if (!StepListSelection(selectedPair, currentPage, step)) {
    DrawPair(previous, false);
    DrawPair(selectedPair, true);
  }
}

}  // namespace

void ShowCatalogueList() {
  OpenCatalogue();
  pairCount = static_cast<std::int16_t>(ReadCatalogueHeader());
  RefuseEmptyCatalogue(pairCount);
  pageCount = (pairCount + kListPageRows - 1) / kListPageRows;
  currentPage = 1;
  selectedPair = 1;

  for (;;) {
    DrawPage();
    std::uint8_t key = kSpaceAsNoKey;
    do {
      WaitForListEvent();
      key = inputState.keyCode;
      if (key == scan::kDown && selectedPair < pairCount) MoveSelection(+1);
      if (key == scan::kUp && selectedPair > 1) MoveSelection(-1);
      if (ClickOnScrollUp() && currentPage > 1) --currentPage;
      if (ClickOnScrollDown() && currentPage < pageCount) ++currentPage;
      if (key == kKeyEnter && selectedPair <= pairCount) OpenSkyMap(ReadCatalogueRecord(selectedPair).hd);
    } while (currentPage == shownPage && key != kKeyEnter && key != kKeyEsc && key != kKeyCapitalZ && key != kKeySmallZ);

    HideMousePointer();
    if (key == kKeyCapitalZ || key == kKeySmallZ) ExportList();
    ShowMousePointer();
    if (key == kKeyEsc || key == kKeyCapitalZ || key == kKeySmallZ) {
      inputState.keyCode = kSpaceAsNoKey;
      returnToMenu = true;
      CloseCatalogue();
      return;
    }
  }
}

}  // namespace vorna
