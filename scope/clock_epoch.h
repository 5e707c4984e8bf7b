// The moment the computer's clock shows, on the time scale the orbits are computed on.
#pragma once

#include "platform/time_zone.h"

namespace vorna {

// The Julian date of a Gregorian calendar date and a time of day in seconds, both
// Universal Time.
double JulianDateOf(int year, int month, int day, double secondsOfDay);

// The Besselian year of a local date and time on the clock's zone: the wall time less
// the zone's offset then (its summer time where the zone's rule has the clock on it).
double EpochOfLocalTime(const LocalDateTime& when, double hundredths = 0);

// The Besselian year the computer's clock stands at now.
double ClockEpoch();

}  // namespace vorna
