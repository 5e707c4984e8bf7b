// Dates of the proleptic Gregorian calendar as a count of days, for any year: what the
// headless driver's clock and the orbits' epochs count time in.
#pragma once

#include <cstdint>

namespace vorna {

// Days since 1970-01-01 of a Gregorian date, and back.
std::int64_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(std::int64_t days, int& year, int& month, int& day);

}  // namespace vorna
