// Program-wide flags set by the screens.
#pragma once

namespace vorna {

// True when the main menu must be drawn anew with its first entry highlighted.
extern bool returnToMenu;
// True until the search screen has been left once in this run.
extern bool searchFirstUse;

}  // namespace vorna
