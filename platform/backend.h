// What a front end (window, terminal, headless script) provides underneath the platform
// services. The services own the key buffer and the display model; a backend only feeds
// input, keeps time and shows the display.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

namespace vorna {

struct MouseStatus {
  std::uint16_t x = 0;        // text mode: the driver's virtual 640 x 200 grid (platform/mouse.h);
  std::uint16_t y = 0;        // graphics mode: pixels
  std::uint16_t buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
};

struct ClockReading {
  std::uint16_t year = 2000, month = 1, day = 1, weekday = 6;  // weekday 0 = Sunday
  std::uint16_t hour = 0, minute = 0, second = 0, hundredths = 0;
};

// When a front end shows the display. The screens change the display model (display.h)
// as they draw and never ask for it to be shown: the program waits only in PollKeyboard
// and in Delay, and only then is a screen complete. So a front end that shows the
// display
//  - shows the model's changes in PollKeyboard and in Delay, before it returns or
//    waits; it may let a poll pass that comes within a frame of its last showing, but
//    never waits with a change unshown;
//  - while it waits there, goes on showing what it draws over the model (the blinking
//    cursor, the text pointer following the mouse);
//  - shows nothing anywhere else: not in ReadMouse or ReadClock, and not while the
//    program works between two waits, when the model may be half drawn.
// Each front end does this in one place, named ShowChanges. The headless backend shows
// nothing; its snapshots are taken at empty keyboard polls (tests/README.md).
class Backend {
 public:
  virtual ~Backend() = default;

  // The program polls the keyboard and the key buffer is empty. Append the codes of keys
  // that have arrived (an extended key as 0 and then its scan code). With `blocking` the
  // program is waiting in read key; returning without a key is allowed (it is called
  // again). A real backend may wait a few milliseconds here rather than return at once,
  // so that a polling loop does not burn a core. Shows the display's changes (above).
  virtual void PollKeyboard(std::deque<std::uint8_t>& keys, bool blocking) = 0;

  // Mouse driver function 3: position and buttons now, in the current mode's coordinates.
  virtual MouseStatus ReadMouse() = 0;

  // Pauses the program; shows the display's changes (above).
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
