#include "shell/program_state.h"

namespace vorna {

bool returnToMenu = false;
bool searchFirstUse = true;

}  // namespace vorna
