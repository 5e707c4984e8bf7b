#pragma once

#include <string>

#include "map/star_zone_record.h"

namespace vorna {

// How the map names a star: its Bayer designation (all four characters) and
// constellation when the designation starts with a letter (bytes 'A'..'z'), else its
// Flamsteed number and constellation, else nothing.
std::string StarName(const StarZoneRecord& star);

}  // namespace vorna
