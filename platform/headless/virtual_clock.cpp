#include "platform/headless/virtual_clock.h"

namespace vorna {
namespace {
constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
}

std::int64_t DaysFromCivil(int year, int month, int day) {
  std::int64_t y = month <= 2 ? year - 1 : year;
  std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  std::int64_t yearOfEra = y - era * 400;
  std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
  days += 719468;
  std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  std::int64_t dayOfEra = days - era * 146097;
  std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  std::int64_t mp = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

bool IsValidDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool VirtualClock::Set(int year, int month, int day, int hour, int minute, int second, int hundredths) {
  if (!IsValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
      second > 59 || hundredths < 0 || hundredths > 99) {
    return false;
  }
  milliseconds_ = DaysFromCivil(year, month, day) * kMillisecondsPerDay +
                  ((hour * 60 + minute) * 60 + second) * 1000 + hundredths * 10;
  return true;
}

ClockReading VirtualClock::Read() const {
  std::int64_t inDay = ((milliseconds_ % kMillisecondsPerDay) + kMillisecondsPerDay) % kMillisecondsPerDay;
  std::int64_t days = (milliseconds_ - inDay) / kMillisecondsPerDay;
  int year, month, day;
  CivilFromDays(days, year, month, day);
  ClockReading reading;
  reading.year = static_cast<std::uint16_t>(year);
  reading.month = static_cast<std::uint16_t>(month);
  reading.day = static_cast<std::uint16_t>(day);
  reading.weekday = static_cast<std::uint16_t>((days % 7 + 11) % 7);  // 1970-01-01 was a Thursday
  reading.hour = static_cast<std::uint16_t>(inDay / 3'600'000);
  reading.minute = static_cast<std::uint16_t>(inDay / 60'000 % 60);
  reading.second = static_cast<std::uint16_t>(inDay / 1000 % 60);
  reading.hundredths = static_cast<std::uint16_t>(inDay / 10 % 100);
  return reading;
}

}  // namespace vorna
