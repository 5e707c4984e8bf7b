#include "tests/support/fake_backend.h"

namespace vorna::testing {

InputEvent Keys(std::vector<std::uint8_t> codes) { return InputEvent{std::move(codes), false, false, {}}; }
InputEvent Extended(std::uint8_t scanCode) { return InputEvent{{0, scanCode}, false, false, {}}; }
InputEvent Mouse(std::uint16_t x, std::uint16_t y, std::uint16_t buttons) {
  return InputEvent{{}, true, false, MouseStatus{x, y, buttons}};
}
InputEvent Click(std::uint16_t x, std::uint16_t y, std::uint16_t buttons) {
  return InputEvent{{}, true, true, MouseStatus{x, y, buttons}};
}

std::deque<InputEvent> Typed(std::string_view codes) {
  std::deque<InputEvent> events;
  for (char code : codes) events.push_back(Keys({static_cast<std::uint8_t>(code)}));
  return events;
}

FakeBackend::FakeBackend() { InstallBackend(this); }

FakeBackend::~FakeBackend() {
  if (HasBackend() && &CurrentBackend() == this) InstallBackend(nullptr);
}

void FakeBackend::Play(std::deque<InputEvent> played) {
  events = std::move(played);
  mouse = MouseStatus{};
  polls = blockingPolls = mouseReads = 0;
  mouseReadsSincePoll = pollsWithoutInput = 0;
  pollsToWait_ = 0;
  releasePending_ = false;
}

void FakeBackend::Type(std::string_view codes) {
  std::deque<InputEvent> typed = Typed(codes);
  events.insert(events.end(), typed.begin(), typed.end());
}

void FakeBackend::PollKeyboard(std::deque<std::uint8_t>& keys, bool blocking) {
  ++(blocking ? blockingPolls : polls);
  mouseReadsSincePoll = 0;
  if (releasePending_) {
    mouse.buttons = 0;
    releasePending_ = false;
  }
  if (pollsToWait_ > 0) {
    --pollsToWait_;
    return;
  }
  if (events.empty()) {
    ++pollsWithoutInput;
    std::size_t before = keys.size();
    if (onNoInput) onNoInput(keys, blocking);
    if (keys.size() != before) pollsToWait_ = reactPolls;  // paced as an event is
    return;
  }
  pollsWithoutInput = 0;
  InputEvent event = std::move(events.front());
  events.pop_front();
  pollsToWait_ = reactPolls;
  if (event.mouse) {
    mouse = event.status;
    releasePending_ = event.click;
  } else {
    keys.insert(keys.end(), event.keys.begin(), event.keys.end());
  }
}

MouseStatus FakeBackend::ReadMouse() {
  ++mouseReads;
  ++mouseReadsSincePoll;
  if (onMouseRead) onMouseRead();
  return mouse;
}

void FakeBackend::Delay(unsigned milliseconds) {
  if (onDelay) onDelay(milliseconds);
}

void FakeBackend::Shutdown() {
  if (onShutdown) onShutdown();
}

}  // namespace vorna::testing
