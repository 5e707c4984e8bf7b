#include "scope/clock_epoch.h"

#include <cstdint>

#include "platform/calendar.h"
#include "platform/clock.h"
#include "scope/orbit_ephemeris.h"

namespace vorna {
namespace {

constexpr double kSecondsPerDay = 86400.0;
// The Julian date of 1970-01-01 0h UT.
constexpr double kJulianDateOf1970 = 2440587.5;

}  // namespace

double JulianDateOf(int year, int month, int day, double secondsOfDay) {
  return kJulianDateOf1970 + static_cast<double>(DaysFromCivil(year, month, day)) + secondsOfDay / kSecondsPerDay;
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
