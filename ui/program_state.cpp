#include "ui/program_state.h"

namespace vorna {

bool returnToMenu = false;

}  // namespace vorna
