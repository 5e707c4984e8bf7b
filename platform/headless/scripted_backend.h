// The scripted backend of vorna-headless: keys, mouse and clock come from a script,
// snapshots of the display go to files.
//
// Lines are applied at empty polls (the program checks the keyboard while its buffer is
// empty). After the start and after every applied line the program gets one whole empty
// poll to react; the next line is applied at the second empty poll. A click's release
// comes at the very next empty poll. Reading a key with an empty buffer applies lines
// until a key arrives.
//
// The virtual clock's readings are local time in the script's zone: fixed Central
// European time from the start, the zone of a `zone` line from that line on. A `zone`
// line changes how the readings are understood, not the readings themselves.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/script.h"
#include "platform/headless/virtual_clock.h"

namespace vorna {

inline constexpr int kExitScriptEnded = 250;
inline constexpr int kExitBadScript = 251;
inline constexpr int kExitRunaway = 252;

class ScriptedBackend : public Backend {
 public:
  // `programName` starts each diagnostic on standard error ("vorna-headless: ..."): the
  // name the user ran, vorna-headless or vorna --script.
  ScriptedBackend(std::vector<ScriptCommand> commands, std::string snapshotDirectory,
                  std::string programName = "vorna-headless");

  void PollKeyboard(std::deque<std::uint8_t>& keys, bool blocking) override;
  MouseStatus ReadMouse() override;
  void Delay(unsigned milliseconds) override;
  ClockReading ReadClock() override;
  void Shutdown() override;

  // How many script commands have been applied so far.
  std::size_t AppliedCount() const { return next_; }

 private:
  void EmptyPoll(std::deque<std::uint8_t>& keys);
  void Apply(const ScriptCommand& command, std::deque<std::uint8_t>& keys);
  void TakeFrontEndKey(const ScriptCommand& command);
  [[noreturn]] void Fail(int code, const std::string& message);

  std::vector<ScriptCommand> commands_;
  std::string snapshotDirectory_;
  std::string programName_;
  std::size_t next_ = 0;
  std::uint64_t pollsToWait_ = 1;  // empty polls still to pass before the next line
  bool releasePending_ = false;
  MouseStatus mouse_;
  std::uint64_t readsSinceEmptyPoll_ = 0;
  VirtualClock clock_;
  bool shutDown_ = false;
};

}  // namespace vorna
