// The star zone files new/01.dat .. new/50.dat: plain sequences of 25-byte records.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "records/record_layout.h"

namespace vorna {

struct StarZoneRecord {
  static constexpr std::size_t kSize = 25;

  std::int32_t ra = 0;         // 1/100,000 degree, 0..36,000,000
  std::int32_t dec = 0;        // 1/100,000 degree, -9,000,000..9,000,000
  std::int16_t magnitude = 0;  // visual magnitude x 100
  std::array<std::uint8_t, 2> reserved{};
  std::uint8_t flamsteed = 0;                    // 0: none
  std::array<char, 4> bayer{' ', ' ', ' ', ' '};  // drawn as stored; a letter first when the star has one
  std::array<char, 3> constellation{' ', ' ', ' '};
  std::int32_t hd = 0;
  std::uint8_t doubleFlag = 0;  // non-zero: one of the catalogue's pairs

  template <typename Fields>
  static constexpr void Layout(Fields& f) {
    f.Field(&StarZoneRecord::ra);
    f.Field(&StarZoneRecord::dec);
    f.Field(&StarZoneRecord::magnitude);
    f.Field(&StarZoneRecord::reserved);
    f.Field(&StarZoneRecord::flamsteed);
    f.Field(&StarZoneRecord::bayer);
    f.Field(&StarZoneRecord::constellation);
    f.Field(&StarZoneRecord::hd);
    f.Field(&StarZoneRecord::doubleFlag);
  }

  // The designation begins with a byte from 'A' (65) to 'z' (122).
  bool HasBayerLetter() const;
};
static_assert(LayoutSize<StarZoneRecord>() == StarZoneRecord::kSize);

inline constexpr int kZoneCount = 50;

// Zone n (1..50) in whole degrees: RA raLo..raHi, Dec decLo..decHi.
struct ZoneBounds {
  int raLo, raHi, decLo, decHi;
};
ZoneBounds ZoneBoundsOf(int zone);
// "new/01.dat" .. "new/50.dat".
std::string ZoneFileName(int zone);

}  // namespace vorna
