#include "map/sky_map.h"

#include "shell/program_state.h"

namespace vorna {

// Not built yet: returns to the caller at once.
void OpenSkyMap(std::int32_t /*hd*/) { returnToMenu = true; }
void RedrawMap() {}
std::int32_t ArrowStep() { return 0; }

}  // namespace vorna
