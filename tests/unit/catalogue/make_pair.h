// A catalogue record with every field given, for the tests of this folder.
#pragma once

#include <string>
#include <utility>

#include "catalogue/double_star_record.h"

namespace vorna {

inline DoubleStarRecord MakePair(std::string constellation, std::string name, std::int32_t hd, int raH, int raM,
                                 int decD, int decM, double mag1, double mag2, double sep, int pa, int colourful,
                                 int multiple, int test, int aperture) {
  DoubleStarRecord r;
  r.constellation = std::move(constellation);
  r.name = std::move(name);
  r.hd = hd;
  r.raHours = static_cast<std::int8_t>(raH);
  r.raMinutes = static_cast<std::uint8_t>(raM);
  r.decDegrees = static_cast<std::int8_t>(decD);
  r.decMinutes = static_cast<std::uint8_t>(decM);
  r.mag1 = mag1;
  r.mag2 = mag2;
  r.separation = sep;
  r.positionAngle = static_cast<std::uint16_t>(pa);
  r.colourful = static_cast<std::uint8_t>(colourful);
  r.multiple = static_cast<std::uint8_t>(multiple);
  r.test = static_cast<std::uint8_t>(test);
  r.minAperture = static_cast<std::uint16_t>(aperture);
  return r;
}

}  // namespace vorna
