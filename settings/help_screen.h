#pragma once

namespace vorna {

// The two pages of help text (main menu entry 5).
void ShowHelp();

}  // namespace vorna
