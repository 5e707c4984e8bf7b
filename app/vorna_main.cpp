// vorna [--terminal]: the interactive program, in a window when a display can be opened,
// else in the terminal; with --terminal in the terminal even where a display exists.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/terminal/terminal_backend.h"
#include "shell/program.h"
#if VORNA_HAVE_SDL
#include "platform/sdl/sdl_backend.h"
#endif

int main(int argc, char** argv) {
  const bool terminalOnly = argc == 2 && std::string(argv[1]) == "--terminal";
  if (argc > 1 && !terminalOnly) {
    std::fprintf(stderr, "vorna: usage: vorna [--terminal]\n");
    return 2;
  }
  std::unique_ptr<vorna::Backend> backend;
#if VORNA_HAVE_SDL
  if (!terminalOnly) {
    std::string whyNot;
    backend = vorna::CreateSdlBackend(whyNot);
    if (!backend) std::fprintf(stderr, "vorna: cannot open a window (%s); using the terminal\n", whyNot.c_str());
  }
#endif
  if (!backend) backend = vorna::CreateTerminalBackend();
  if (!backend) {
    std::fprintf(stderr, "vorna: needs a display for its window or a terminal to run in\n");
    return 1;
  }
  vorna::InstallBackend(backend.get());
  vorna::RunProgram();
}
