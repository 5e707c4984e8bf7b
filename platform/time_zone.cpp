#include "platform/time_zone.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <utility>

namespace vorna {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr int kSummerHour = 3600;
// How far from the date the zone's other clock time is looked for: half a year each way
// reaches both sides of any summer.
constexpr int kSearchDays = 183;
// The zone database is reliable from 1970 on; the Gregorian calendar repeats itself,
// weekdays included, every 400 years.
constexpr int kFirstReliableYear = 1970;
constexpr int kCalendarCycleYears = 400;

struct Reading {
  long offset;  // seconds east of Greenwich
  bool summer;  // the C library's daylight-saving flag
};

Reading ReadAt(std::int64_t instant) {
  const std::time_t t = static_cast<std::time_t>(instant);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return {0, false};
  return {local.tm_gmtoff, local.tm_isdst > 0};
}

// The wall time counted in seconds as if it were Greenwich time. Out-of-range fields
// (minute 60, 29 February of a common year) carry over as the calendar does.
std::int64_t WallSeconds(const LocalDateTime& when) {
  int year = when.year;
  if (year < kFirstReliableYear) {
    year += (kFirstReliableYear - year + kCalendarCycleYears - 1) / kCalendarCycleYears * kCalendarCycleYears;
  }
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = when.month - 1;
  t.tm_mday = when.day;
  t.tm_hour = when.hour;
  t.tm_min = when.minute;
  t.tm_sec = when.second;
  return static_cast<std::int64_t>(timegm(&t));
}

bool IsZoneNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '_' ||
         c == '-' || c == '+';
}

}  // namespace

ZoneOffsets ZoneOffsetsAt(const LocalDateTime& when) {
  const std::int64_t wall = WallSeconds(when);
  // The nearest standard and summer clock times, a day at a time outward from the date.
  long standard = 0, summer = 0;
  bool haveStandard = false, haveSummer = false;
  for (int day = 0; day <= kSearchDays && !(haveStandard && haveSummer); ++day) {
    for (int sign : {1, -1}) {
      if (day == 0 && sign < 0) continue;
      const Reading r = ReadAt(wall + sign * day * kSecondsPerDay);
      if (r.summer && !haveSummer) {
        summer = r.offset;
        haveSummer = true;
      } else if (!r.summer && !haveStandard) {
        standard = r.offset;
        haveStandard = true;
      }
    }
  }
  if (!haveSummer) summer = standard + kSummerHour;
  if (!haveStandard) standard = summer - kSummerHour;
  // A zone that keeps its summer clock as the standard one and marks winter as the
  // exception (Europe/Dublin): the clock ahead in summer is still the summer time.
  if (summer < standard) std::swap(summer, standard);

  ZoneOffsets offsets;
  offsets.standardSeconds = static_cast<int>(standard);
  offsets.summerSeconds = static_cast<int>(summer);
  // Summer time when the wall time, read as summer time, is summer time; or, read as
  // standard time, has already passed the switch forward (the skipped hour).
  offsets.summer = ReadAt(wall - summer).offset == summer || ReadAt(wall - standard).offset == summer;
  return offsets;
}

void SetClockZone(const std::string& rule) {
  setenv("TZ", rule.c_str(), 1);
  tzset();
}

bool IsKnownZoneName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part) {
      if (!IsZoneNameCharacter(c)) return false;
    }
    start = end + 1;
  }
  const char* directory = std::getenv("TZDIR");
  std::string path = std::string(directory != nullptr && *directory != '\0' ? directory : "/usr/share/zoneinfo") +
                     "/" + std::string(name);
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  std::ifstream file(path, std::ios::binary);
  char magic[4] = {};
  file.read(magic, sizeof magic);
  return file.gcount() == 4 && std::string_view(magic, 4) == "TZif";
}

}  // namespace vorna
