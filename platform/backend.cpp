#include "platform/backend.h"

#include <cstdio>
#include <cstdlib>

namespace vorna {
namespace {
Backend* installed = nullptr;
}

void InstallBackend(Backend* backend) { installed = backend; }
bool HasBackend() { return installed != nullptr; }

Backend& CurrentBackend() {
  if (installed == nullptr) {
    std::fprintf(stderr, "vorna: no platform backend installed\n");
    std::abort();
  }
  return *installed;
}

[[noreturn]] void ExitProgram(int code) {
  if (installed != nullptr) installed->Shutdown();
  std::exit(code);
}

}  // namespace vorna
