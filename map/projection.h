// The only conversions between sky positions (1/100,000 degree) and map pixels. Both
// read the view from mapView at every call: a rectangular RA/Dec map while the centre
// lies within 40 degrees of the equator, an azimuthal map about the pole elsewhere.
#pragma once

#include <cstdint>

namespace vorna {

// -4,000,000 < dec < 4,000,000.
bool InEquatorialBand(std::int32_t dec);
// Positions are computed in 64 bits: far off-screen points at extreme magnification keep
// their true side of the screen instead of wrapping around onto it.
void SkyToScreen(std::int32_t ra, std::int32_t dec, std::int64_t& x, std::int64_t& y);
// The result variables may be the view's own centre fields.
void ScreenToSky(std::int16_t x, std::int16_t y, std::int32_t& ra, std::int32_t& dec);

}  // namespace vorna
