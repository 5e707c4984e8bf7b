#include "search/visibility_test.h"

#include <cmath>
#include <numbers>

namespace vorna {
namespace {

constexpr double kSiderealAdvancePerDay = 0.06571;  // hours
constexpr double kSiderealPerSolarHour = 1.00274;
constexpr double kSineOf10Degrees = 0.173648;
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

double Sexagesimal(std::uint16_t degrees, std::uint16_t minutes, std::uint16_t seconds) {
  return (degrees + minutes / 60.0) + seconds / 3600.0;
}

}  // namespace

int DayCountFrom21September(int day, int month) {
  switch (month) {
    case 9: return day >= 21 ? day - 21 : day + 344;
    case 10: return day + 9;
    case 11: return day + 40;
    case 12: return day + 70;
    case 1: return day + 101;
    case 2: return day + 132;
    case 3: return day + 160;
    case 4: return day + 191;
    case 5: return day + 221;
    case 6: return day + 252;
    case 7: return day + 282;
    case 8: return day + 313;
    default: return 0;  // the date editor lets no other month through
  }
}

PreparedVisibility PrepareVisibilityTest(const SearchCriteria& c, const ZoneOffsets& zone) {
  PreparedVisibility p;
  p.latitude = Sexagesimal(c.siteLatDeg, c.siteLatMin, c.siteLatSec);
  if (c.siteNorth == 0) p.latitude = -p.latitude;

  double advance = DayCountFrom21September(c.day, c.month) * kSiderealAdvancePerDay;
  // Summer time first brought back to standard time, then standard time to Greenwich:
  // in Central Europe an hour and an hour.
  double clock = Sexagesimal(c.hour, c.minute, c.second);
  if (c.summerTime != 0) clock -= (zone.summerSeconds - zone.standardSeconds) / 3600.0;
  double universal = clock - zone.standardSeconds / 3600.0;
  double longitude = Sexagesimal(c.siteLonDeg, c.siteLonMin, c.siteLonSec) / 360.0 * 24.0;
  if (c.siteEast == 0) longitude = -longitude;

  p.siderealTime = universal * kSiderealPerSolarHour + advance + longitude;
  if (p.siderealTime > 24.0) p.siderealTime -= 24.0;
  return p;
}

double SineOfAltitude(const DoubleStarRecord& record, const PreparedVisibility& p) {
  double hourAngle = (p.siderealTime - RightAscensionHours(record)) / 24.0 * 360.0;
  double h = hourAngle * kRadiansPerDegree;
  double dec = DeclinationDegrees(record) * kRadiansPerDegree;
  double lat = p.latitude * kRadiansPerDegree;
  return std::cos(h) * std::cos(dec) * std::cos(lat) + std::sin(dec) * std::sin(lat);
}

bool IsVisibleNow(const DoubleStarRecord& record, const PreparedVisibility& p) {
  return SineOfAltitude(record, p) >= kSineOf10Degrees;
}

}  // namespace vorna
