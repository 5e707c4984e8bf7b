// The time zone of the clock the user reads and types: the C library's local-time rules,
// that is the TZ variable or else the computer's own zone. The headless driver sets a
// zone of its own (fixed Central European time unless its script names another).
#pragma once

#include <string>
#include <string_view>

namespace vorna {

// A date and time as a wall clock shows it.
struct LocalDateTime {
  int year = 2000, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
};

// The zone's two clock times around a local date and time, in seconds east of Greenwich.
struct ZoneOffsets {
  int standardSeconds = 0;
  // Where the zone keeps no summer time then, one hour more than its standard time.
  int summerSeconds = 3600;
  // The clock shows summer time at that date and time. In the hour that a switch back
  // to standard time repeats, summer time (the first pass); in the hour that a switch to
  // summer time skips, summer time too.
  bool summer = false;
};

ZoneOffsets ZoneOffsetsAt(const LocalDateTime& when);

// Central European Time, one hour ahead of Greenwich, with summer time from the last
// Sunday of March to the last Sunday of October, switching at 1:00 Greenwich time; the
// same rule for every year.
inline constexpr const char* kCentralEuropeanZone = "CET-1CEST,M3.5.0,M10.5.0/3";

// Makes `rule` the zone of the local clock for the rest of the run: a TZ value, such as
// kCentralEuropeanZone or ":Europe/Warsaw".
void SetClockZone(const std::string& rule);
// Whether `name` ("Europe/Warsaw", "UTC") is a zone of the system's zone database.
bool IsKnownZoneName(std::string_view name);

}  // namespace vorna
