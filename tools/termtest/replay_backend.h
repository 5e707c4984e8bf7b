// The backend of vorna-termreplay: the scripted backend, with the terminal front end's
// screen shown into a terminal model at every poll and delay, and the model checked
// against every snapshot the script takes.
#pragma once

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/script.h"
#include "platform/headless/scripted_backend.h"
#include "platform/terminal/terminal_screen.h"
#include "tools/termtest/vt_model.h"

namespace vorna {

struct ReplayOptions {
  TerminalSize size{80, 25, 10, 20};
  PictureKind picture;
};
// From the environment's values (either may be null); false when one is not understood.
bool ParseReplayOptions(const char* size, const char* picture, ReplayOptions& options);

class ReplayBackend : public Backend {
 public:
  ReplayBackend(ScriptedBackend& scripted, std::vector<ScriptCommand> commands, std::string directory,
                const ReplayOptions& options);

  void PollKeyboard(std::deque<std::uint8_t>& keys, bool blocking) override;
  MouseStatus ReadMouse() override { return scripted_.ReadMouse(); }
  void Delay(unsigned milliseconds) override;
  ClockReading ReadClock() override { return scripted_.ReadClock(); }
  void Shutdown() override { scripted_.Shutdown(); }

 private:
  void Show();
  // The snapshot NAME against the model; differences to `failures`.
  void Check(const std::string& name);
  void CheckText(const std::string& name);
  void CheckDots(const std::string& name);
  void CheckImage(const std::string& name);
  void Fail(const std::string& name, const std::string& what);

  ScriptedBackend& scripted_;
  std::vector<ScriptCommand> commands_;
  std::string directory_;
  ReplayOptions options_;
  TerminalScreen screen_;
  VtModel terminal_;
  std::string bytes_;
};

}  // namespace vorna
