// The map's other data files: constellation line segments, deep-sky objects and the
// pairs of the catalogue as the map knows them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "records/position_angle.h"
#include "records/record_layout.h"

namespace vorna {

inline constexpr const char* kLinesFileName = "new/lines.dat";
inline constexpr const char* kDeepSkyFileName = "new/deepsky.dat";
inline constexpr const char* kMapDoublesFileName = "new/doubles.dat";

// One segment of a constellation figure, 16 bytes.
struct ConstellationLineRecord {
  static constexpr std::size_t kSize = 16;
  std::int32_t ra1 = 0, dec1 = 0, ra2 = 0, dec2 = 0;  // 1/100,000 degree

  template <typename Fields>
  static constexpr void Layout(Fields& f) {
    f.Field(&ConstellationLineRecord::ra1);
    f.Field(&ConstellationLineRecord::dec1);
    f.Field(&ConstellationLineRecord::ra2);
    f.Field(&ConstellationLineRecord::dec2);
  }
};
static_assert(LayoutSize<ConstellationLineRecord>() == ConstellationLineRecord::kSize);

// One deep-sky object, 67 bytes. The map reads position, number, kind and size; the
// other bytes belong to the data file (the generator keeps the magnitude, the minor
// dimension and a description there).
struct DeepSkyRecord {
  static constexpr std::size_t kSize = 67;
  std::int32_t ra = 0, dec = 0;              // 1/100,000 degree
  std::array<std::uint8_t, 2> reserved8{};   // offset 8
  std::uint8_t number = 0;                   // shown after "M"
  std::uint8_t kind = 0;                     // 1 galaxy, 2 open cluster, 3 globular, 4 planetary, 5 other nebula
  std::array<std::uint8_t, 2> reserved12{};  // offset 12
  std::int16_t size = 0;                     // larger dimension, tenths of an arc-minute
  std::array<std::uint8_t, 51> reserved16{};  // offset 16

  template <typename Fields>
  static constexpr void Layout(Fields& f) {
    f.Field(&DeepSkyRecord::ra);
    f.Field(&DeepSkyRecord::dec);
    f.Field(&DeepSkyRecord::reserved8);
    f.Field(&DeepSkyRecord::number);
    f.Field(&DeepSkyRecord::kind);
    f.Field(&DeepSkyRecord::reserved12);
    f.Field(&DeepSkyRecord::size);
    f.Field(&DeepSkyRecord::reserved16);
  }
};
static_assert(LayoutSize<DeepSkyRecord>() == DeepSkyRecord::kSize);

// The value of a set flag of the map's pair file.
inline constexpr std::uint8_t kMapFlagSet = 1;

// One catalogue pair as the map's "new/doubles.dat" holds it, 20 bytes.
struct MapDoubleRecord {
  static constexpr std::size_t kSize = 20;
  std::int32_t hd = 0;
  std::array<char, 7> name{' ', ' ', ' ', ' ', ' ', ' ', ' '};  // discoverer designation, used whole
  std::int16_t magnitudeDifference = 0;  // hundredths: companion minus primary
  std::uint16_t separation = 0;          // tenths of an arc-second
  std::uint16_t positionAngle = 0;       // degrees; kNoPositionAngle = none given
  std::uint8_t colourful = 0;            // kMapFlagSet = yes
  std::uint8_t multiple = 0;             // kMapFlagSet = yes
  std::uint8_t test = 0;                 // kMapFlagSet = yes

  template <typename Fields>
  static constexpr void Layout(Fields& f) {
    f.Field(&MapDoubleRecord::hd);
    f.Field(&MapDoubleRecord::name);
    f.Field(&MapDoubleRecord::magnitudeDifference);
    f.Field(&MapDoubleRecord::separation);
    f.Field(&MapDoubleRecord::positionAngle);
    f.Field(&MapDoubleRecord::colourful);
    f.Field(&MapDoubleRecord::multiple);
    f.Field(&MapDoubleRecord::test);
  }
};
static_assert(LayoutSize<MapDoubleRecord>() == MapDoubleRecord::kSize);

}  // namespace vorna
