#include "platform/clock.h"

#include "platform/backend.h"

namespace vorna {

SystemDate GetSystemDate() {
  ClockReading now = CurrentBackend().ReadClock();
  return {now.year, now.month, now.day, now.weekday};
}

SystemTime GetSystemTime() {
  ClockReading now = CurrentBackend().ReadClock();
  return {now.hour, now.minute, now.second, now.hundredths};
}

}  // namespace vorna
