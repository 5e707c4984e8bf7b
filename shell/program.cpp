#include "shell/program.h"

#include "platform/backend.h"

namespace vorna {

// Not built yet.
[[noreturn]] void RunProgram() { ExitProgram(0); }

}  // namespace vorna
