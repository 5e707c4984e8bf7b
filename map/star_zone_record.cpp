#include "map/star_zone_record.h"

namespace vorna {

bool StarZoneRecord::HasBayerLetter() const {
  auto first = static_cast<std::uint8_t>(bayer[0]);
  return first >= 65 && first <= 122;
}

ZoneBounds ZoneBoundsOf(int n) {
  struct Band {
    int first, last, decLo, decHi, width;
  };
  static constexpr Band kBands[] = {
      {1, 12, 0, 30, 30},   {13, 21, 30, 60, 40},   {22, 25, 60, 90, 90},
      {26, 37, -30, 0, 30}, {38, 46, -60, -30, 40}, {47, 50, -90, -60, 90},
  };
  for (const Band& band : kBands) {
    if (n >= band.first && n <= band.last) {
      int raLo = (n - band.first) * band.width;
      return {raLo, raLo + band.width, band.decLo, band.decHi};
    }
  }
  return {0, 0, 0, 0};
}

std::string ZoneFileName(int zone) {
  std::string name = "new/";
  if (zone < 10) name += '0';
  name += std::to_string(zone);
  name += ".dat";
  return name;
}

}  // namespace vorna
