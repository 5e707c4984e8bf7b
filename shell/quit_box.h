#pragma once

namespace vorna {

// The quit confirmation over the menu: sets quitChoice (true: "[TAK]") and returnToMenu.
void RunQuitBox();

}  // namespace vorna
