// What a front end (window, terminal, headless script) provides underneath the platform
// services. The services own the key buffer and the display model; a backend only feeds
// input, keeps time and shows the display.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

namespace vorna {

struct MouseStatus {
  std::uint16_t x = 0;        // text mode: the driver's virtual 640 x 200 grid (multiples of 8);
  std::uint16_t y = 0;        // graphics mode: pixels
  std::uint16_t buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
};

struct ClockReading {
  std::uint16_t year = 2000, month = 1, day = 1, weekday = 6;  // weekday 0 = Sunday
  std::uint16_t hour = 0, minute = 0, second = 0, hundredths = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // The program polls the keyboard and the key buffer is empty. Append the codes of keys
  // that have arrived (an extended key as 0 and then its scan code). With `blocking` the
  // program is waiting in read key; returning without a key is allowed (it is called
  // again). A real backend may wait a few milliseconds here rather than return at once,
  // so that a polling loop does not burn a core; it also shows display changes here.
  virtual void PollKeyboard(std::deque<std::uint8_t>& keys, bool blocking) = 0;

  // Mouse driver function 3: position and buttons now, in the current mode's coordinates.
  virtual MouseStatus ReadMouse() = 0;

  virtual void Delay(unsigned milliseconds) = 0;
  virtual ClockReading ReadClock() = 0;

  // The program is about to end (quit box or run-time error): restore the terminal,
  // close the window, flush what must be flushed.
  virtual void Shutdown() = 0;

  // After Shutdown, on a run-time error: show the message where the user will see it.
  virtual void ReportFatalError(std::string_view /*message*/) {}
};

// The computer's local date and time, for the backends that run on the real clock.
ClockReading ReadLocalClock();

void InstallBackend(Backend* backend);
Backend& CurrentBackend();
bool HasBackend();

// Ends the program: the backend shuts down, then the process exits with `code`.
[[noreturn]] void ExitProgram(int code);

}  // namespace vorna
