// Sky positions as the map's files and views hold them: whole 1/100,000 degrees ("units")
// of right ascension, 0..36,000,000, and declination, -9,000,000..9,000,000; and the
// conversions to degrees and radians. The conversions work in reals, so that a caller's
// arithmetic stays in reals where a whole number could overflow.
#pragma once

#include <cstdint>
#include <numbers>

namespace vorna::sky {

inline constexpr std::int32_t kUnitsPerDegree = 100'000;
inline constexpr std::int32_t kFullCircle = 360 * kUnitsPerDegree;
inline constexpr std::int32_t kHalfCircle = 180 * kUnitsPerDegree;
inline constexpr std::int32_t kQuarterCircle = 90 * kUnitsPerDegree;
inline constexpr std::int32_t kPole = kQuarterCircle;  // the declination of the north pole
inline constexpr std::int32_t kUnitsPerHour = 15 * kUnitsPerDegree;  // of right ascension

// Whole degrees in units.
constexpr std::int32_t Degrees(std::int32_t degrees) { return degrees * kUnitsPerDegree; }

constexpr double UnitsToDegrees(double units) { return units / kUnitsPerDegree; }
constexpr double DegreesToUnits(double degrees) { return degrees * kUnitsPerDegree; }
constexpr double UnitsToRadians(double units) { return units / kUnitsPerDegree * (std::numbers::pi / 180.0); }
constexpr double RadiansToUnits(double radians) { return radians * (kHalfCircle / std::numbers::pi); }

// A right ascension less than a circle outside 0..kFullCircle brought into it by one
// circle added or taken away; 0 and kFullCircle themselves stay as they are, and one
// further out is only brought a circle nearer.
constexpr std::int64_t WrapRaOnce(std::int64_t ra) {
  if (ra > kFullCircle) return ra - kFullCircle;
  if (ra < 0) return ra + kFullCircle;
  return ra;
}

// Any right ascension into 0 <= ra < kFullCircle.
constexpr std::int64_t ReduceRa(std::int64_t ra) {
  ra %= kFullCircle;
  return ra < 0 ? ra + kFullCircle : ra;
}

}  // namespace vorna::sky
