#pragma once

#include <cstdint>

namespace vorna {

struct SystemDate {
  std::uint16_t year, month, day, weekday;  // weekday 0 = Sunday
};
struct SystemTime {
  std::uint16_t hour, minute, second, hundredths;
};

SystemDate GetSystemDate();
SystemTime GetSystemTime();

}  // namespace vorna
