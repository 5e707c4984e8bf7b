// The interactive program in a terminal: raw keyboard input with the PC's key codes (the
// keys as the terminal's description names them), the mouse through the terminal's mouse
// reports, the text screen in ANSI colours with code page 852 shown as UTF-8, centred in
// the terminal, and the graphics screen as an image where the terminal shows images, else
// as coloured dots over the whole terminal with its text as characters
// (platform/terminal/terminal_screen.h).
#pragma once

#include <memory>

#include "platform/backend.h"

namespace vorna {

// Takes over the terminal (raw mode, the alternate screen, mouse reports) until Shutdown.
// nullptr when standard input or output is not a terminal.
std::unique_ptr<Backend> CreateTerminalBackend();

}  // namespace vorna
