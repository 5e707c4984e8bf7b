#include "map/map_layers.h"
#include "map/projection.h"

namespace vorna {

// Not built yet.
void PickStarAt(std::int16_t, std::int16_t) {}

}  // namespace vorna
