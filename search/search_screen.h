#pragma once

namespace vorna {

// True until the search screen has been left once in this run: its first opening fills
// the form from the settings and the clock.
extern bool searchFirstUse;

// The search: criteria form, search, result list (main menu entry 2).
void RunSearchScreen();

}  // namespace vorna
