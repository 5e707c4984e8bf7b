#include "map/map_layers.h"
#include "map/projection.h"

namespace vorna {

// Not built yet.
void DrawDeepSkyObjects() {}

}  // namespace vorna
