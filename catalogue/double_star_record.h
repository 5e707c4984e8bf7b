// One pair of the catalogue "doubles.dat": 42 bytes, integers little-endian, no padding.
// Record 0 of the file is the header; only its HD field is used and holds the pair count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "records/real6.h"
#include "records/record_layout.h"

namespace vorna {

// The value each flag of a pair holds when set. The list shows a flag's letter only for
// that value; the search takes any value but 0.
inline constexpr std::uint8_t kColourfulFlagSet = 1;
inline constexpr std::uint8_t kMultipleFlagSet = 2;
inline constexpr std::uint8_t kTestFlagSet = 3;

struct DoubleStarRecord {
  static constexpr std::size_t kSize = 42;

  std::string constellation;  // up to 3 code page 852 characters, e.g. "UMA"
  std::string name;           // up to 4 characters, e.g. "gam2"
  std::int32_t hd = 0;        // in record 0: the number of pairs
  std::int8_t raHours = 0;
  std::uint8_t raMinutes = 0;
  std::int8_t decDegrees = 0;   // negative south of the equator
  std::uint8_t decMinutes = 0;  // never negative: the sign is that of decDegrees
  Real6 mag1;
  Real6 mag2;
  Real6 separation;  // arc-seconds
  std::uint16_t positionAngle = 0;
  std::uint8_t colourful = 0;  // kColourfulFlagSet when set
  std::uint8_t multiple = 0;   // kMultipleFlagSet when set
  std::uint8_t test = 0;       // kTestFlagSet when set
  std::uint16_t minAperture = 0;  // millimetres

  template <typename Fields>
  static constexpr void Layout(Fields& f) {
    f.Text(&DoubleStarRecord::constellation, 3);
    f.Text(&DoubleStarRecord::name, 4);
    f.Field(&DoubleStarRecord::hd);
    f.Field(&DoubleStarRecord::raHours);
    f.Field(&DoubleStarRecord::raMinutes);
    f.Field(&DoubleStarRecord::decDegrees);
    f.Field(&DoubleStarRecord::decMinutes);
    f.Field(&DoubleStarRecord::mag1);
    f.Field(&DoubleStarRecord::mag2);
    f.Field(&DoubleStarRecord::separation);
    f.Field(&DoubleStarRecord::positionAngle);
    f.Field(&DoubleStarRecord::colourful);
    f.Field(&DoubleStarRecord::multiple);
    f.Field(&DoubleStarRecord::test);
    f.Field(&DoubleStarRecord::minAperture);
  }
};
static_assert(LayoutSize<DoubleStarRecord>() == DoubleStarRecord::kSize);

// RA hours + RA minutes / 60.
double RightAscensionHours(const DoubleStarRecord& record);
// Degrees + minutes / 60 for a non-negative degrees byte, degrees - minutes / 60 for a
// negative one (so a declination between 0 and -1 degree reads as north).
double DeclinationDegrees(const DoubleStarRecord& record);
// mag2 - mag1.
double MagnitudeDifference(const DoubleStarRecord& record);

}  // namespace vorna
