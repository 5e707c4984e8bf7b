// The backend of the unit tests and the fuzz targets: it plays a list of input events,
// one at a keyboard poll (with polls between them, if asked, for the program to react),
// keeps the mouse where the last event put it, counts what the program asks of it, and
// lets a test watch the program's delays, its end and a poll with no input left.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace vorna::testing {

// One thing the user does: keys arrive, or the mouse moves or presses.
struct InputEvent {
  std::vector<std::uint8_t> keys;
  bool mouse = false;
  bool click = false;  // the buttons are let go again at the next keyboard poll
  MouseStatus status;
};

InputEvent Keys(std::vector<std::uint8_t> codes);
InputEvent Extended(std::uint8_t scanCode);
InputEvent Mouse(std::uint16_t x, std::uint16_t y, std::uint16_t buttons = 0);
InputEvent Click(std::uint16_t x, std::uint16_t y, std::uint16_t buttons = 1);
// One event for each code: "\r" is Enter, "\0H" Up as the keyboard sends it.
std::deque<InputEvent> Typed(std::string_view codes);

// Installed as the program's backend from its construction until it is destroyed.
class FakeBackend : public Backend {
 public:
  FakeBackend();
  ~FakeBackend() override;
  FakeBackend(const FakeBackend&) = delete;
  FakeBackend& operator=(const FakeBackend&) = delete;

  void PollKeyboard(std::deque<std::uint8_t>& keys, bool blocking) override;
  MouseStatus ReadMouse() override;
  void Delay(unsigned milliseconds) override;
  ClockReading ReadClock() override { return clock; }
  void Shutdown() override;

  // Starts again with these events: the mouse at (0, 0) with no button down, nothing
  // counted, nothing left to release or wait for.
  void Play(std::deque<InputEvent> events);
  void Type(std::string_view codes);
  bool Finished() const { return events.empty(); }

  // What the test sets.
  std::deque<InputEvent> events;
  // Polls after each event before the next one is played; with 1 the program gets a
  // whole poll to react, as the headless driver gives it.
  int reactPolls = 0;
  MouseStatus mouse;
  ClockReading clock;
  // At a poll with no event left to play (after it is counted): may deliver keys (which
  // are then paced as an event is), fail the test, or end the run by throwing.
  std::function<void(std::deque<std::uint8_t>& keys, bool blocking)> onNoInput;
  // At every mouse read, after it is counted.
  std::function<void()> onMouseRead;
  std::function<void(unsigned milliseconds)> onDelay;
  std::function<void()> onShutdown;

  // What the program asked.
  std::int64_t polls = 0;          // keyboard polls that do not wait for a key
  std::int64_t blockingPolls = 0;  // those of a key read that waits
  std::int64_t mouseReads = 0;
  std::int64_t mouseReadsSincePoll = 0;
  std::int64_t pollsWithoutInput = 0;  // in a row, since the last event was played

 private:
  int pollsToWait_ = 0;
  bool releasePending_ = false;
};

}  // namespace vorna::testing
