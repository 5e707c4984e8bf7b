// The orbit computation's epochs against ERFA: the Besselian epoch of a Julian date, the
// Julian date of a calendar date, and the epoch of a local clock reading in its zone.
#include <erfa.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/time_zone.h"
#include "scope/clock_epoch.h"
#include "scope/orbit_ephemeris.h"

namespace vorna {
namespace {

TEST(BesselianYearOfJulianDate, AgreesWithErfa) {
  for (double jd : {2415020.31352, 2433282.4235, 2451545.0, 2460000.5, 2461406.75, 2470000.0}) {
    EXPECT_NEAR(BesselianYearOfJulianDate(jd), eraEpb(jd, 0.0), 1e-9) << jd;
  }
  // The orbit catalogue's periastron times in days are JD - 2400000 or MJD: the same
  // instant either way.
  EXPECT_NEAR(BesselianYearOfJulianDate(2400000.0 + 48397.3164), BesselianYearOfJulianDate(2400000.5 + 48396.8164), 1e-12);
}

double ErfaJulianDate(int year, int month, int day, double secondsOfDay) {
  double mjd0 = 0, mjd = 0;
  EXPECT_EQ(eraCal2jd(year, month, day, &mjd0, &mjd), 0) << year << "-" << month << "-" << day;
  return mjd0 + mjd + secondsOfDay / 86400.0;
}

TEST(JulianDateOf, AgreesWithErfaOnEveryKindOfDay) {
  struct Case {
    int year, month, day;
    double seconds;
  };
  const Case cases[] = {
      {2000, 1, 1, 43200},      {1970, 1, 1, 0},      {2026, 12, 31, 49487},  {2000, 2, 29, 86399.99},
      {1900, 2, 28, 3600},      {1900, 3, 1, 0},      {2100, 3, 1, 0},        {1600, 2, 29, 0},
      {1582, 10, 15, 0},        {1000, 6, 30, 1234},  {-4000, 3, 1, 0},       {2400, 12, 31, 86000},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(JulianDateOf(c.year, c.month, c.day, c.seconds), ErfaJulianDate(c.year, c.month, c.day, c.seconds),
                1e-8)
        << c.year << "-" << c.month << "-" << c.day;
  }
  // Every day of 1999 to 2032 in turn.
  double previous = JulianDateOf(1998, 12, 31, 0);
  for (int year = 1999; year <= 2032; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 31; ++day) {
        double mjd0 = 0, mjd = 0;
        if (eraCal2jd(year, month, day, &mjd0, &mjd) != 0) continue;
        const double jd = JulianDateOf(year, month, day, 0);
        ASSERT_EQ(jd, mjd0 + mjd) << year << "-" << month << "-" << day;
        ASSERT_EQ(jd, previous + 1.0);
        previous = jd;
      }
    }
  }
}

// The clock's local reading, less its zone's offset then, is the instant ERFA's epoch is
// taken for.
TEST(EpochOfLocalTime, IsTheBesselianYearOfTheUniversalTime) {
  struct Case {
    const char* zone;  // a TZ value
    LocalDateTime local;
    int offsetHours;  // the zone's clock ahead of Greenwich then
  };
  const Case cases[] = {
      {kCentralEuropeanZone, {2026, 1, 15, 21, 30, 0}, 1},
      {kCentralEuropeanZone, {2026, 7, 15, 21, 30, 0}, 2},   // summer time
      {kCentralEuropeanZone, {2026, 1, 1, 0, 30, 0}, 1},     // the day before in Greenwich
      {":UTC", {2026, 7, 15, 21, 30, 0}, 0},
      {":Australia/Sydney", {2026, 1, 15, 9, 0, 0}, 11},     // its summer
      {":Australia/Sydney", {2026, 7, 15, 9, 0, 0}, 10},
      {":America/New_York", {2026, 12, 31, 22, 0, 0}, -5},  // the next year in Greenwich
      {":America/New_York", {2026, 6, 30, 22, 0, 0}, -4},
  };
  const char* saved = std::getenv("TZ");
  const std::string previous = saved != nullptr ? saved : "";
  for (const Case& c : cases) {
    SetClockZone(c.zone);
    const LocalDateTime& l = c.local;
    const double seconds = l.hour * 3600.0 + l.minute * 60.0 + l.second - c.offsetHours * 3600.0;
    const double expected = eraEpb(ErfaJulianDate(l.year, l.month, l.day, 0), seconds / 86400.0);
    EXPECT_NEAR(EpochOfLocalTime(l), expected, 1e-10) << c.zone << " " << l.month << "-" << l.day << " " << l.hour;
    EXPECT_NEAR(EpochOfLocalTime(l, 50) - EpochOfLocalTime(l), 0.5 / 86400.0 / kBesselianYearDays, 1e-12);
  }
  if (saved != nullptr) {
    SetClockZone(previous);
  } else {
    unsetenv("TZ");
    tzset();
  }
}

}  // namespace
}  // namespace vorna
