#include "platform/backend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace vorna {
namespace {
Backend* installed = nullptr;
}

ClockReading ReadLocalClock() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  ClockReading reading;
  reading.year = static_cast<std::uint16_t>(local.tm_year + 1900);
  reading.month = static_cast<std::uint16_t>(local.tm_mon + 1);
  reading.day = static_cast<std::uint16_t>(local.tm_mday);
  reading.weekday = static_cast<std::uint16_t>(local.tm_wday);
  reading.hour = static_cast<std::uint16_t>(local.tm_hour);
  reading.minute = static_cast<std::uint16_t>(local.tm_min);
  reading.second = static_cast<std::uint16_t>(std::min(local.tm_sec, 59));  // a leap second counts as 59
  reading.hundredths = static_cast<std::uint16_t>(now.tv_nsec / 10'000'000);
  return reading;
}

void InstallBackend(Backend* backend) { installed = backend; }
bool HasBackend() { return installed != nullptr; }

Backend& CurrentBackend() {
  if (installed == nullptr) {
    std::fprintf(stderr, "vorna: no platform backend installed\n");
    std::abort();
  }
  return *installed;
}

[[noreturn]] void ExitProgram(int code) {
  if (installed != nullptr) installed->Shutdown();
  std::exit(code);
}

}  // namespace vorna
