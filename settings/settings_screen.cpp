#include "settings/settings_screen.h"

#include "shell/program_state.h"

namespace vorna {

// Not built yet: returns to the caller at once.
void EditSettings() { returnToMenu = true; }

}  // namespace vorna
