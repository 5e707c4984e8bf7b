#include "map/map_layers.h"
#include "map/projection.h"

namespace vorna {

// Not built yet.
std::int32_t MaxLong(std::int32_t a, std::int32_t b) { return a > b ? a : b; }
std::int32_t MinLong(std::int32_t a, std::int32_t b) { return a < b ? a : b; }
bool InEquatorialBand(std::int32_t dec) { return dec > -4000000 && dec < 4000000; }
void SkyToScreen(std::int32_t, std::int32_t, std::int64_t& x, std::int64_t& y) { x = y = 0; }
void ScreenToSky(std::int16_t, std::int16_t, std::int32_t&, std::int32_t&) {}

}  // namespace vorna
