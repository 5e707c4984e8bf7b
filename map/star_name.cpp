#include "map/star_name.h"

#include "ui/format.h"

namespace vorna {

std::string StarName(const StarZoneRecord& star) {
  const std::string constellation(star.constellation.begin(), star.constellation.end());
  if (star.HasBayerLetter()) return std::string(star.bayer.begin(), star.bayer.end()) + " " + constellation;
  if (star.flamsteed != 0) return FormatInt(star.flamsteed) + " " + constellation;
  return {};
}

}  // namespace vorna
