#include "catalogue/list_pager.h"

#include <gtest/gtest.h>

#include "platform/cp852.h"
#include "platform/keys.h"

namespace vorna {
namespace {

TEST(ListPager, ScreenRowOfAnEntry) {
  EXPECT_EQ(ListScreenRow(1, 1), 2);
  EXPECT_EQ(ListScreenRow(23, 1), 24);
  EXPECT_EQ(ListScreenRow(24, 1), 0);
  EXPECT_EQ(ListScreenRow(24, 2), 2);
  EXPECT_EQ(ListScreenRow(23, 2), 0);
}

TEST(ListPager, StepSelection) {
  struct Case {
    const char* what;
    std::int64_t selected, page;
    int step;
    std::int64_t nextPage;
    bool turned;
  };
  const Case cases[] = {
      {"within the page", 5, 1, +1, 1, false},
      {"down from the last row", 23, 1, +1, 2, true},
      {"up from the first row", 24, 2, -1, 1, true},
      {"down onto the page from above it", 23, 2, +1, 2, false},
      {"up onto the page from below it", 47, 2, -1, 2, false},
      {"one row above the page, going down", 22, 2, +1, 2, false},
      {"far below the page", 100, 1, +1, 1, false},
  };
  for (const Case& c : cases) {
    std::int64_t selected = c.selected, page = c.page;
    EXPECT_EQ(StepListSelection(selected, page, c.step), c.turned) << c.what;
    EXPECT_EQ(selected, c.selected + c.step) << c.what;
    EXPECT_EQ(page, c.nextPage) << c.what;
  }
}

TEST(ListPager, JumpKeys) {
  struct Case {
    const char* what;
    std::int64_t count, page, selected;
    std::uint8_t key;
    std::int64_t target;
  };
  // 615 pairs: 27 pages, the last holding pairs 599 to 615.
  const Case cases[] = {
      {"PgDn from page 1", 615, 1, 5, scan::kPgDn, 24},
      {"PgDn from page 26", 615, 26, 580, scan::kPgDn, 599},
      {"PgDn on the last page", 615, 27, 600, scan::kPgDn, 615},
      {"PgUp from page 27", 615, 27, 610, scan::kPgUp, 576},
      {"PgUp from page 2", 615, 2, 30, scan::kPgUp, 1},
      {"PgUp on page 1", 615, 1, 17, scan::kPgUp, 1},
      {"Home", 615, 14, 300, scan::kHome, 1},
      {"End", 615, 3, 50, scan::kEnd, 615},
      {"PgDn onto a full last page", 46, 1, 1, scan::kPgDn, 24},
      {"PgDn on a one-page list", 5, 1, 2, scan::kPgDn, 5},
      {"PgUp on a one-page list", 5, 1, 4, scan::kPgUp, 1},
      {"not a jump key", 615, 3, 50, scan::kDown, 50},
  };
  for (const Case& c : cases) {
    ListPosition at{.count = c.count, .pageCount = (c.count + kListPageRows - 1) / kListPageRows, .page = c.page,
                    .selected = c.selected};
    EXPECT_EQ(ListJumpTarget(c.key, at), c.target) << c.what;
  }
  EXPECT_EQ(ListPageOfEntry(598), 26);
  EXPECT_EQ(ListPageOfEntry(599), 27);
  EXPECT_EQ(ListFirstEntryOfPage(27), 599);
}

TEST(ListPager, StatusLine) {
  EXPECT_EQ(ListStatusLine(27, 27, 610, false),
            "Strona 27 z 27. Znaleziono 610 gwiazd ▼/▲ wyzej/nizej Esc-menu z-zapis do pliku"_cp);
  EXPECT_EQ(ListStatusLine(1, 1, 1, true), "Strona 1 z 1. Znaleziono 1 gwiazd ▼/▲-wyzej/nizej Esc-menu z-zapis do pliku"_cp);
  // 1,000 pairs and more: cut before the last cell of the screen.
  EXPECT_EQ(ListStatusLine(100, 435, 10000, false),
            "Strona 100 z 435. Znaleziono 10000 gwiazd ▼/▲ wyzej/nizej Esc-menu z-zapis do p"_cp);
}

}  // namespace
}  // namespace vorna
