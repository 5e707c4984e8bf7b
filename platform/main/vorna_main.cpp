// vorna: the interactive program.
#include <cstdio>
#include <memory>

#include "platform/backend.h"
#include "shell/program.h"
#if VORNA_HAVE_TERMINAL
#include "platform/terminal/terminal_backend.h"
#endif

int main() {
#if VORNA_HAVE_TERMINAL
  std::unique_ptr<vorna::Backend> backend = vorna::CreateTerminalBackend();
  if (backend) {
    vorna::InstallBackend(backend.get());
    vorna::RunProgram();
  }
#endif
  std::fprintf(stderr, "vorna: needs a terminal to run in\n");
  return 1;
}
