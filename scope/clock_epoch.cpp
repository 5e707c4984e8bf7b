#include "scope/clock_epoch.h"

#include <cstdint>

#include "platform/clock.h"
#include "scope/orbit_ephemeris.h"

namespace vorna {
namespace {

constexpr double kSecondsPerDay = 86400.0;
// The Julian date of 1970-01-01 0h UT.
constexpr double kJulianDateOf1970 = 2440587.5;

// Days from 1970-01-01 to a Gregorian date, for any year (the proleptic calendar before
// 1582): the year is counted from March, so that a leap day ends it, in cycles of 400
// years of 146,097 days.
std::int64_t DaysFrom1970(std::int64_t year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace

double JulianDateOf(int year, int month, int day, double secondsOfDay) {
  return kJulianDateOf1970 + static_cast<double>(DaysFrom1970(year, month, day)) + secondsOfDay / kSecondsPerDay;
}

double EpochOfLocalTime(const LocalDateTime& when, double hundredths) {
  const ZoneOffsets zone = ZoneOffsetsAt(when);
  const int offset = zone.summer ? zone.summerSeconds : zone.standardSeconds;
  const double seconds = when.hour * 3600.0 + when.minute * 60.0 + when.second + hundredths / 100.0 - offset;
  return BesselianYearOfJulianDate(JulianDateOf(when.year, when.month, when.day, seconds));
}

double ClockEpoch() {
  const SystemDate date = GetSystemDate();
  const SystemTime time = GetSystemTime();
  return EpochOfLocalTime({date.year, date.month, date.day, time.hour, time.minute, time.second}, time.hundredths);
}

}  // namespace vorna
