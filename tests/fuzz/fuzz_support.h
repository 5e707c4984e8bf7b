// What the fuzz targets share: a working directory holding the standard data files, a
// backend that plays a list of input events, and the program's end (the quit box or a
// run-time error) turned into an exception that returns to the target, so that one
// process runs input after input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace vorna::fuzz {

// Thrown where the program would end the process.
struct ProgramEnded {};

// One input event: a key code, or the mouse at a position with its buttons.
struct Event {
  bool mouse = false;
  std::uint8_t key = 0;
  MouseStatus status;
};

inline Event Key(std::uint8_t code) { return Event{false, code, {}}; }
inline Event Mouse(std::uint16_t x, std::uint16_t y, std::uint16_t buttons) { return Event{true, 0, {x, y, buttons}}; }

// Applies one event at every empty poll, as the headless driver applies script lines.
// When the events are used up, or the program polls on and on without them advancing,
// the run ends.
class FuzzBackend : public Backend {
 public:
  void Play(std::vector<Event> events);
  void PollKeyboard(std::deque<std::uint8_t>& keys, bool blocking) override;
  MouseStatus ReadMouse() override;
  void Delay(unsigned) override {}
  ClockReading ReadClock() override { return clock; }
  void Shutdown() override { throw ProgramEnded{}; }

  ClockReading clock{2024, 3, 15, 5, 22, 30, 0, 0};

 private:
  std::deque<Event> events_;
  MouseStatus mouse_;
  std::uint64_t emptyPolls_ = 0;
  std::uint64_t readsSincePoll_ = 0;
};

FuzzBackend& Backend();

// Makes the working directory with copies of the data files (once per process) and the
// backend; every run starts from here.
void Prepare();
// Puts the program-wide state back as at start and every data file back as delivered.
void ResetProgram();
// The program-wide state alone.
void ResetProgramState();
// Replaces one data file (a path relative to the working directory) for this run.
void WriteDataFile(const std::string& path, std::span<const std::uint8_t> bytes);
// Replaces one for every run from now on.
void KeepDataFile(const std::string& path, std::span<const std::uint8_t> bytes);
// Runs `body`; a program end inside it returns here.
template <typename Body>
void Run(Body body) {
  try {
    body();
  } catch (const ProgramEnded&) {
  }
}

// Takes values from the front of the fuzzer's input, zero once it is used up.
class InputReader {
 public:
  InputReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  // The next sizeof(T) bytes as a little-endian value.
  template <typename T>
  T Take() {
    std::uint8_t bytes[sizeof(T)] = {};
    std::span<const std::uint8_t> taken = TakeBytes(sizeof(T));
    std::memcpy(bytes, taken.data(), taken.size());
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
  }
  std::span<const std::uint8_t> Rest() const { return {data_ + pos_, size_ - pos_}; }
  std::span<const std::uint8_t> TakeBytes(std::size_t count);

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Input events from bytes: each byte a key code (0 and the next byte an extended key), and
// 0xFF followed by x (2 bytes), y (2 bytes) and buttons (1 byte) a mouse event.
std::vector<Event> EventsFrom(std::span<const std::uint8_t> bytes);

// Switches to the map's graphics screen and sets the view from the input as the map can
// have it: any centre, a scale reached by any number of zooms, any limit, label threshold
// and switches.
void OpenMapView(InputReader& in);

}  // namespace vorna::fuzz
