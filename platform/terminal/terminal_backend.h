// The interactive program in a terminal: raw keyboard input with the PC's key codes, the
// mouse through the terminal's mouse reports, the text screen in ANSI colours with code
// page 852 shown as UTF-8, and the graphics screen as a coarse picture of half blocks.
#pragma once

#include <memory>

#include "platform/backend.h"

namespace vorna {

// Takes over the terminal (raw mode, the alternate screen, mouse reports) until Shutdown.
// nullptr when standard input or output is not a terminal.
std::unique_ptr<Backend> CreateTerminalBackend();

}  // namespace vorna
