// Is a pair at least 10 degrees above the site's horizon at the form's date and clock
// time? The sidereal time comes from the program's own simple scheme: a day count from
// 21 September, a fixed daily advance, the clock's offset from Greenwich (its zone's
// summer or standard time, as the form's letter says), and the site's longitude.
#pragma once

#include "catalogue/double_star_record.h"
#include "platform/time_zone.h"
#include "search/search_criteria.h"

namespace vorna {

// What a search works out once, before it reads the catalogue.
struct PreparedVisibility {
  double latitude = 0.0;      // degrees, positive north
  double siderealTime = 0.0;  // hours; at most 24, may be negative
};

// Days since 21 September (0 to 364), without leap days: 29 February counts as 1 March.
int DayCountFrom21September(int day, int month);
// `zone`: the offsets of the clock the form's time is read on, at the form's date.
PreparedVisibility PrepareVisibilityTest(const SearchCriteria& criteria, const ZoneOffsets& zone);
// The sine of the pair's altitude.
double SineOfAltitude(const DoubleStarRecord& record, const PreparedVisibility& prepared);
// Altitude 10 degrees or more.
bool IsVisibleNow(const DoubleStarRecord& record, const PreparedVisibility& prepared);

}  // namespace vorna
