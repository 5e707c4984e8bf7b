// The sine and cosine of an angle together, for the polar map's every star: a reduction
// by quarter turns and Taylor polynomials, a few times quicker than the C library's
// sincos and within about an ulp of it. A position then moves by a pixel only where it
// lies within some 1e-13 of a pixel's edge (the tests check every star of the catalogue
// against the C library's values in polar views).
#pragma once

#include <cmath>

namespace vorna {

namespace sine_cosine {

// A quarter turn in three parts: the first two of 33 bits, so that their products with a
// small whole number are exact, and the rest.
inline constexpr double kQuarterTurn1 = 0x1.921fb54400000p+0;
inline constexpr double kQuarterTurn2 = 0x1.0b4611a600000p-34;
inline constexpr double kQuarterTurn3 = 0x1.3198a2e037073p-69;
inline constexpr double kQuartersPerRadian = 0.6366197723675814;  // 2 / pi
// Beyond this many quarter turns the products are no longer exact.
inline constexpr double kLargestReduced = 1.0e5;

// (-1)^n / (2n + 1)! and (-1)^n / (2n)!: within a quarter turn's half the first left
// out is below 2^-60 of the result.
inline constexpr double kS3 = -1.0 / 6.0, kS5 = 1.0 / 120.0, kS7 = -1.0 / 5040.0, kS9 = 1.0 / 362880.0;
inline constexpr double kS11 = -1.0 / 39916800.0, kS13 = 1.0 / 6227020800.0, kS15 = -1.0 / 1307674368000.0;
inline constexpr double kS17 = 1.0 / 355687428096000.0;
inline constexpr double kC4 = 1.0 / 24.0, kC6 = -1.0 / 720.0, kC8 = 1.0 / 40320.0, kC10 = -1.0 / 3628800.0;
inline constexpr double kC12 = 1.0 / 479001600.0, kC14 = -1.0 / 87178291200.0, kC16 = 1.0 / 20922789888000.0;
inline constexpr double kC18 = -1.0 / 6402373705728000.0;

}  // namespace sine_cosine

// sin and cos of `angle` in radians.
inline void SineCosine(double angle, double& sine, double& cosine) {
  using namespace sine_cosine;
  const double quarters = angle * kQuartersPerRadian;
  if (!(std::abs(quarters) < kLargestReduced)) {
    ::sincos(angle, &sine, &cosine);
    return;
  }
  const double k = static_cast<double>(static_cast<long>(quarters + (quarters < 0.0 ? -0.5 : 0.5)));
  const double x = ((angle - k * kQuarterTurn1) - k * kQuarterTurn2) - k * kQuarterTurn3;
  const double z = x * x;
  const double z2 = z * z;
  const double z4 = z2 * z2;
  // Estrin's scheme: short chains of dependent operations.
  const double sinTail = (kS3 + kS5 * z) + z2 * (kS7 + kS9 * z) + z4 * ((kS11 + kS13 * z) + z2 * (kS15 + kS17 * z));
  const double s = x + x * z * sinTail;
  const double cosTail = (kC4 + kC6 * z) + z2 * (kC8 + kC10 * z) +
                         z4 * ((kC12 + kC14 * z) + z2 * (kC16 + kC18 * z));
  // 1 - z/2 with its rounding error carried into the rest.
  const double half = 0.5 * z;
  const double w = 1.0 - half;
  const double c = w + (((1.0 - w) - half) + z2 * cosTail);
  // The quadrant chooses and signs without a branch, which the stars' random angles
  // would mispredict half the time.
  const auto quadrant = static_cast<unsigned long>(static_cast<long>(k)) & 3U;
  const double both[2] = {s, c};
  constexpr double kSineSign[4] = {1.0, 1.0, -1.0, -1.0};
  constexpr double kCosineSign[4] = {1.0, -1.0, -1.0, 1.0};
  sine = both[quadrant & 1U] * kSineSign[quadrant];
  cosine = both[(quadrant & 1U) ^ 1U] * kCosineSign[quadrant];
}

}  // namespace vorna
