// vorna: the interactive program, in a window when a display can be opened, else in the
// terminal.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/front_end_config.h"
#include "platform/night_vision.h"
#include "platform/terminal/terminal_backend.h"
#include "shell/program.h"
#if VORNA_HAVE_SDL
#include "platform/sdl/sdl_backend.h"
#endif

int main() {
  // Night vision as the user left it in the last run.
  vorna::SetNightVision(vorna::ReadNightVisionChoice(vorna::FrontEndConfigPath()));
  std::unique_ptr<vorna::Backend> backend;
#if VORNA_HAVE_SDL
  std::string whyNot;
  backend = vorna::CreateSdlBackend(whyNot);
  if (!backend) std::fprintf(stderr, "vorna: cannot open a window (%s); using the terminal\n", whyNot.c_str());
#endif
  if (!backend) backend = vorna::CreateTerminalBackend();
  if (!backend) {
    std::fprintf(stderr, "vorna: needs a display for its window or a terminal to run in\n");
    return 1;
  }
  vorna::InstallBackend(backend.get());
  vorna::RunProgram();
}
