#include "search/visibility_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vorna {
namespace {

// Day by day through a year from 21 September the count goes up by one, 0 to 364; a leap
// day counts as 1 March.
TEST(DayCount, CountsFrom21SeptemberWithoutLeapDays) {
  constexpr int kDaysIn[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int expected = 0;
  for (int step = 0, month = 9, day = 21; step < 365; ++step, ++expected) {
    ASSERT_EQ(DayCountFrom21September(day, month), expected)
        << day << "." << month;
    if (++day > kDaysIn[month]) {
      day = 1;
      month = month % 12 + 1;
    }
  }
  EXPECT_EQ(DayCountFrom21September(29, 2), DayCountFrom21September(1, 3));
}

struct Site {
  std::uint16_t latDeg, latMin, latSec;
  bool north;
  std::uint16_t lonDeg, lonMin, lonSec;
  bool east;
};

SearchCriteria At(const Site& site, std::uint16_t day, std::uint16_t month, std::uint16_t hour, std::uint16_t minute,
                  std::uint16_t second, bool summer) {
  SearchCriteria c;
  c.siteLatDeg = site.latDeg;
  c.siteLatMin = site.latMin;
  c.siteLatSec = site.latSec;
  c.siteNorth = site.north ? 1 : 0;
  c.siteLonDeg = site.lonDeg;
  c.siteLonMin = site.lonMin;
  c.siteLonSec = site.lonSec;
  c.siteEast = site.east ? 1 : 0;
  c.day = day;
  c.month = month;
  c.year = 1999;
  c.hour = hour;
  c.minute = minute;
  c.second = second;
  c.summerTime = summer ? 1 : 0;
  return c;
}

constexpr Site kWarsaw = {52, 0, 0, true, 21, 0, 0, true};
// Central European time: one hour ahead of Greenwich, two in summer.
constexpr ZoneOffsets kCentralEurope = {3600, 7200, false};

// S = (clock - 1 - [summer]) * 1.00274 + days * 0.06571 + east longitude / 15, less 24
// once when above 24, with the clock in Central European time.
TEST(PrepareVisibilityTest, SiderealTimeFromTheSimpleScheme) {
  struct Case {
    const char* what;
    SearchCriteria criteria;
    double latitude, siderealTime;
  };
  const Case cases[] = {
      {"21 Sep 22:00 winter", At(kWarsaw, 21, 9, 22, 0, 0, false), 52.0, 22.45754},
      {"15 Jul 23:00 summer, reduced by 24", At(kWarsaw, 15, 7, 23, 0, 0, true), 52.0, 17.97341},
      {"15 Jul 23:00 winter", At(kWarsaw, 15, 7, 23, 0, 0, false), 52.0, 18.97615},
      {"longitude 0 W, midnight: negative and kept", At({52, 0, 0, true, 0, 0, 0, false}, 21, 9, 0, 0, 0, false), 52.0,
       -1.00274},
      {"western site", At({40, 42, 0, true, 74, 0, 0, false}, 1, 1, 20, 30, 0, false), 40.7, 21.32252},
      {"southern site with minutes and seconds", At({33, 52, 12, false, 151, 12, 36, true}, 21, 9, 12, 0, 0, false),
       -33.87, 21.11081},
      {"20 Sep 23:59:59 at 180 E: reduced once only", At({0, 0, 0, true, 180, 0, 0, true}, 20, 9, 23, 59, 59, false),
       0.0, 34.98118},
      {"29 Feb summer, longitude seconds", At({0, 0, 0, true, 21, 30, 36, true}, 29, 2, 6, 15, 30, true), 0.0,
       16.28331},
      {"23:60:60 is past midnight", At({0, 0, 0, true, 0, 0, 0, true}, 1, 1, 23, 60, 60, false), 0.0, 5.78215},
  };
  for (const Case& c : cases) {
    PreparedVisibility p = PrepareVisibilityTest(c.criteria, kCentralEurope);
    EXPECT_NEAR(p.latitude, c.latitude, 1e-9) << c.what;
    EXPECT_NEAR(p.siderealTime, c.siderealTime, 1e-5) << c.what;
  }
}

// Elsewhere the clock runs its own zone's offset: u = clock - standard offset, less the
// summer hours when the letter is L.
TEST(PrepareVisibilityTest, TheClockIsReadInItsOwnZone) {
  struct Case {
    const char* what;
    SearchCriteria criteria;
    ZoneOffsets zone;
    double universal;
  };
  const Site greenwich = {0, 0, 0, true, 0, 0, 0, true};
  const Case cases[] = {
      {"Sydney summer (UTC+11), 22:00", At(greenwich, 21, 9, 22, 0, 0, true), {36000, 39600, true}, 11.0},
      {"Sydney standard (UTC+10), 08:00: before Greenwich midnight", At(greenwich, 21, 9, 8, 0, 0, false),
       {36000, 39600, false}, -2.0},
      {"New York standard (UTC-5), 21:30", At(greenwich, 21, 9, 21, 30, 0, false), {-18000, -14400, false}, 26.5},
      {"New York summer (UTC-4), 21:30", At(greenwich, 21, 9, 21, 30, 0, true), {-18000, -14400, true}, 25.5},
      {"Kathmandu (UTC+5:45), no summer time", At(greenwich, 21, 9, 6, 0, 0, false), {20700, 24300, false}, 0.25},
      {"L where the zone keeps no summer time: one hour more", At(greenwich, 21, 9, 6, 0, 0, true),
       {20700, 24300, false}, -0.75},
      {"Greenwich", At(greenwich, 21, 9, 6, 0, 0, false), {0, 3600, false}, 6.0},
  };
  for (const Case& c : cases) {
    PreparedVisibility p = PrepareVisibilityTest(c.criteria, c.zone);
    // 21 September at longitude 0: S is the universal time in sidereal hours.
    EXPECT_NEAR(p.siderealTime, c.universal * 1.00274 - (c.universal * 1.00274 > 24 ? 24 : 0), 1e-9) << c.what;
  }
}

DoubleStarRecord Pair(int raHours, int raMinutes, int decDegrees, int decMinutes) {
  DoubleStarRecord r;
  r.raHours = static_cast<std::int8_t>(raHours);
  r.raMinutes = static_cast<std::uint8_t>(raMinutes);
  r.decDegrees = static_cast<std::int8_t>(decDegrees);
  r.decMinutes = static_cast<std::uint8_t>(decMinutes);
  return r;
}

double AltitudeDegrees(const DoubleStarRecord& r, const PreparedVisibility& p) {
  return std::asin(SineOfAltitude(r, p)) * 180.0 / std::numbers::pi;
}

TEST(IsVisibleNow, TenDegreesAboveTheHorizon) {
  struct Case {
    const char* what;
    double latitude;
    DoubleStarRecord pair;
    double altitude;
    bool visible;
  };
  // Sidereal time 22.45754 h (Warsaw, 21 September, 22:00 winter time); RA 22h 27m is
  // 0.11 degrees from the meridian, RA 10h 27m near the lower culmination.
  const Case cases[] = {
      {"high in the south", 52, Pair(22, 27, 10, 0), 48.0, true},
      {"below the horizon", 52, Pair(10, 0, 10, 0), -27.718, false},
      {"low in the east", 52, Pair(4, 0, 20, 0), 19.795, true},
      {"just short of 10 degrees", 52, Pair(22, 27, -28, 0), 9.99994, false},
      {"just above 10 degrees", 52, Pair(22, 27, -27, 59), 10.0166, true},
      {"circumpolar near the pole", 52, Pair(10, 27, 89, 0), 51.0, true},
      {"circumpolar but under 10 degrees below the pole", 52, Pair(10, 27, 40, 0), 2.0, false},
      {"circumpolar above 10 degrees below the pole", 52, Pair(10, 27, 50, 0), 12.0, true},
      {"never rises", 52, Pair(22, 27, -60, 0), -22.0, false},
      {"southern site sees the far south", -35, Pair(22, 27, -60, 0), 65.0, true},
      {"the same latitude marked north does not", 35, Pair(22, 27, -60, 0), -5.0, false},
      {"-5 deg 30 min is -5.5 degrees", 75, Pair(22, 27, -5, 30), 9.5, false},
      {"-4 deg 30 min is -4.5 degrees", 75, Pair(22, 27, -4, 30), 10.5, true},
      {"0 deg 30 min is north", 80, Pair(22, 27, 0, 30), 10.5, true},
  };
  for (const Case& c : cases) {
    PreparedVisibility p{c.latitude, 22.45754};
    EXPECT_NEAR(AltitudeDegrees(c.pair, p), c.altitude, 1e-3) << c.what;
    EXPECT_EQ(IsVisibleNow(c.pair, p), c.visible) << c.what;
  }
}

TEST(IsVisibleNow, SummerTimeTurnsTheSkyBackOneHour) {
  // At 23:00 on 15 July a pair at RA 18h 58m stands on the meridian when the clock runs
  // winter time; read as summer time, the same clock time is an hour earlier and the
  // pair is still an hour east of the meridian.
  SearchCriteria winter = At(kWarsaw, 15, 7, 23, 0, 0, false);
  SearchCriteria summer = At(kWarsaw, 15, 7, 23, 0, 0, true);
  PreparedVisibility w = PrepareVisibilityTest(winter, kCentralEurope);
  PreparedVisibility s = PrepareVisibilityTest(summer, kCentralEurope);
  EXPECT_NEAR(w.siderealTime - s.siderealTime, 1.00274, 1e-9);
  // Dec -27 deg 50 min: 10.17 degrees on the meridian at 52 N, lower an hour away.
  DoubleStarRecord onMeridian = Pair(18, 58, -27, 50);
  EXPECT_TRUE(IsVisibleNow(onMeridian, w));
  EXPECT_FALSE(IsVisibleNow(onMeridian, s));
}

}  // namespace
}  // namespace vorna
