// vorna [--terminal] [--data DIR]: the interactive program, in a window when a display can
// be opened, else in the terminal; with --terminal in the terminal even where a display
// exists. It runs in DIR (default: the current directory), which holds its data files.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/terminal/terminal_backend.h"
#include "shell/program.h"
#if VORNA_HAVE_SDL
#include "platform/sdl/sdl_backend.h"
#endif

int main(int argc, char** argv) {
  bool terminalOnly = false;
  const char* directory = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--terminal") {
      terminalOnly = true;
    } else if (option == "--data" && i + 1 < argc) {
      directory = argv[++i];
    } else {
      std::fprintf(stderr, "vorna: usage: vorna [--terminal] [--data DIR]\n");
      return 2;
    }
  }
  if (directory != nullptr && chdir(directory) != 0) {
    std::fprintf(stderr, "vorna: cannot use %s: %s\n", directory, std::strerror(errno));
    return 1;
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
