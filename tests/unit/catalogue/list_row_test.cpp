#include "catalogue/list_row.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp852.h"

namespace vorna {
namespace {

TEST(ListRow, WritesEveryValueFromItsColumnInAllThreeLayouts) {
  struct Case {
    const char* what;
    DoubleStarRecord pair;
    std::string_view screen, withAngle, withoutAngle;
  };
  const Case cases[] = {
      {"colourful and test: kt",
       {.constellation = "UMA", .name = "alf", .hd = 95689, .raHours = 11, .raMinutes = 3, .decDegrees = 61,
        .decMinutes = 45, .mag1 = 1.8, .mag2 = 4.8, .separation = 0.7, .positionAngle = 285, .colourful = 1,
        .test = 3, .minAperture = 170},
       "║UMA    │alf  │95689   ║ 11h 3m ║ 61° 45` ║1.8 │4.8 │3.0 ║0.7`  │285°║170 │kt ║"_cp,
       "|UMA    |alf  |95689   | 11h 3m | 61° 45` |1.8 |4.8 |3.0 |0.7\"  |285°|170 |kt |"_cp,
       "|UMA    |alf  |95689   | 11h 3m | 61° 45` |1.8 |4.8 |3.0 |0.7\"  |170 |kt |"_cp},
      {"south of the equator, all three flags, negative difference",
       {.constellation = "SCO", .name = "nu", .hd = 145502, .raHours = 16, .raMinutes = 12, .decDegrees = -5,
        .decMinutes = 30, .mag1 = 6.5, .mag2 = 4.0, .separation = 41.1, .positionAngle = 337, .colourful = 1,
        .multiple = 2, .test = 3, .minAperture = 60},
       "║SCO    │nu   │145502  ║ 16h 12m║ -5° 30` ║6.5 │4.0 │-2.5║41.1` │337°║60  │kwt║"_cp,
       "|SCO    |nu   |145502  | 16h 12m| -5° 30` |6.5 |4.0 |-2.5|41.1\" |337°|60  |kwt|"_cp,
       "|SCO    |nu   |145502  | 16h 12m| -5° 30` |6.5 |4.0 |-2.5|41.1\" |60  |kwt|"_cp},
      {"Dec 0 30 reads north; flags other than 1, 2, 3 show nothing",
       {.constellation = "ORI", .name = "del", .hd = 36486, .raHours = 5, .raMinutes = 32, .decDegrees = 0,
        .decMinutes = 30, .mag1 = 2.2, .mag2 = 6.3, .separation = 52.6, .positionAngle = 0, .colourful = 2,
        .multiple = 1, .test = 1, .minAperture = 50},
       "║ORI    │del  │36486   ║ 5h 32m ║ 0° 30`  ║2.2 │6.3 │4.1 ║52.6` │0°  ║50  │   ║"_cp,
       "|ORI    |del  |36486   | 5h 32m | 0° 30`  |2.2 |6.3 |4.1 |52.6\" |0°  |50  |   |"_cp,
       "|ORI    |del  |36486   | 5h 32m | 0° 30`  |2.2 |6.3 |4.1 |52.6\" |50  |   |"_cp},
      {"values longer than their field overwrite the next separator",
       {.constellation = "CYG", .name = "b", .hd = 123456789, .raHours = 23, .raMinutes = 59, .decDegrees = -89,
        .decMinutes = 59, .mag1 = 12.3, .mag2 = 14.5, .separation = 1234.5, .positionAngle = 359, .multiple = 2,
        .minAperture = 65535},
       "║CYG    │b    │123456789 23h 59m║ -89° 59`║12.3│14.5│2.2 ║1234.5`359°║65535w  ║"_cp,
       "|CYG    |b    |123456789 23h 59m| -89° 59`|12.3|14.5|2.2 |1234.5\"359°|65535w  |"_cp,
       "|CYG    |b    |123456789 23h 59m| -89° 59`|12.3|14.5|2.2 |1234.5\"65535w  |"_cp},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListLine(c.pair, ListLayout::kScreen), c.screen) << c.what;
    EXPECT_EQ(ListLine(c.pair, ListLayout::kFileWithAngle), c.withAngle) << c.what;
    EXPECT_EQ(ListLine(c.pair, ListLayout::kFileWithoutAngle), c.withoutAngle) << c.what;
  }
}

TEST(ListRow, OverlayRunsPastTheEnd) {
  std::string line = "|ab|";
  OverlayText(line, 3, "xyz");
  EXPECT_EQ(line, "|axyz");
}

TEST(ListRow, ScreenRowOfAnEntry) {
  EXPECT_EQ(ListScreenRow(1, 1), 2);
  EXPECT_EQ(ListScreenRow(23, 1), 24);
  EXPECT_EQ(ListScreenRow(24, 1), 0);
  EXPECT_EQ(ListScreenRow(24, 2), 2);
  EXPECT_EQ(ListScreenRow(23, 2), 0);
}

TEST(ListRow, StepSelection) {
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

TEST(ListRow, StatusLine) {
  EXPECT_EQ(ListStatusLine(27, 27, 610, false),
            "Strona 27 z 27. Znaleziono 610 gwiazd ▼/▲ wyzej/nizej Esc-menu z-zapis do pliku"_cp);
  EXPECT_EQ(ListStatusLine(1, 1, 1, true), "Strona 1 z 1. Znaleziono 1 gwiazd ▼/▲-wyzej/nizej Esc-menu z-zapis do pliku"_cp);
  // 1,000 pairs and more: cut before the last cell of the screen.
  EXPECT_EQ(ListStatusLine(100, 435, 10000, false),
            "Strona 100 z 435. Znaleziono 10000 gwiazd ▼/▲ wyzej/nizej Esc-menu z-zapis do p"_cp);
}

TEST(DerivedValues, RightAscensionDeclinationAndMagnitudeDifference) {
  struct Case {
    std::int8_t raH;
    std::uint8_t raM;
    std::int8_t decD;
    std::uint8_t decM;
    double mag1, mag2;
    double ra, dec, difference;
  };
  const Case cases[] = {
      {5, 30, 0, 30, 4.0, 6.5, 5.5, 0.5, 2.5},      // Dec 0 30 is north
      {0, 0, -5, 30, 6.5, 4.0, 0.0, -5.5, -2.5},    // the minutes take the sign of the degrees
      {23, 59, 89, 59, 1.0, 1.0, 23.0 + 59.0 / 60, 89.0 + 59.0 / 60, 0.0},
      {12, 6, -89, 0, 0.0, 9.9, 12.1, -89.0, 9.9},
  };
  for (const Case& c : cases) {
    const DoubleStarRecord r{.constellation = "AND", .name = "x", .hd = 1, .raHours = c.raH, .raMinutes = c.raM,
                             .decDegrees = c.decD, .decMinutes = c.decM, .mag1 = c.mag1, .mag2 = c.mag2,
                             .separation = 1.0};
    EXPECT_DOUBLE_EQ(RightAscensionHours(r), c.ra);
    EXPECT_DOUBLE_EQ(DeclinationDegrees(r), c.dec);
    EXPECT_NEAR(MagnitudeDifference(r), c.difference, 1e-9);
  }
}

}  // namespace
}  // namespace vorna
