#pragma once

#include <cstdint>

namespace vorna {

// The main menu's state: the entry highlighted (1..6) and the quit box's button (true:
// yes; false whenever the box is not open).
extern std::uint8_t menuSelection;
extern bool quitChoice;

// The program: start-up, splash, main menu. Ends the process through the quit box
// (exit code 0) or the run-time error exit; never returns.
[[noreturn]] void RunProgram();

}  // namespace vorna
