// The flag by which a screen sends the program back to its main menu.
#pragma once

namespace vorna {

// True when the main menu must be drawn anew with its first entry highlighted.
extern bool returnToMenu;

}  // namespace vorna
