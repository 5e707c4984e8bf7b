#pragma once

namespace vorna {

// The program: start-up, splash, main menu. Ends the process through the quit box
// (exit code 0) or the run-time error exit; never returns.
[[noreturn]] void RunProgram();

}  // namespace vorna
