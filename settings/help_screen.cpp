#include "settings/help_screen.h"

#include "shell/program_state.h"

namespace vorna {

// Not built yet: returns to the caller at once.
void ShowHelp() { returnToMenu = true; }

}  // namespace vorna
