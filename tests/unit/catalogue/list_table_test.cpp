#include "catalogue/list_table.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp852.h"

namespace vorna {
namespace {

TEST(ListTable, WritesEveryValueFromItsColumnInAllThreeLayouts) {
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

TEST(ListTable, OverlayRunsPastTheEnd) {
  std::string line = "|ab|";
  OverlayText(line, 3, "xyz");
  EXPECT_EQ(line, "|axyz");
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
