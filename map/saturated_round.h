// Rounding a real position to a whole pixel: half away from zero, held at the type's
// limits, so that a position far beyond them keeps its side instead of wrapping around. A
// NaN, which only a scale multiplied past the largest real can produce, goes to the far
// end too, so it never lands on the screen.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vorna {

template <typename T>
[[gnu::noinline]] T RoundSaturatedFar(double value) {
  constexpr double kLow = static_cast<double>(std::numeric_limits<T>::min());
  // The largest double below T's maximum plus one: a power of two, exactly representable.
  constexpr double kHighExclusive = -kLow;
  double rounded = std::round(value);
  if (!(rounded == rounded)) return std::numeric_limits<T>::max();
  if (rounded <= kLow) return std::numeric_limits<T>::min();
  if (rounded >= kHighExclusive) return std::numeric_limits<T>::max();
  return static_cast<T>(rounded);
}

template <typename T>
[[gnu::always_inline]] inline T RoundSaturated(double value) {
  // Below 2^52 a half added (with the value's sign) and truncated rounds half away from
  // zero exactly, but for the one double just below a half, whose sum rounds up to 1.
  constexpr double kExactRange = std::min(4503599627370496.0,  // 2^52
                                          -static_cast<double>(std::numeric_limits<T>::min()) / 2);
  constexpr double kBelowHalf = 0.49999999999999994;
  if (std::abs(value) < kExactRange && std::abs(value) != kBelowHalf) [[likely]] {
    return static_cast<T>(static_cast<std::int64_t>(value + std::copysign(0.5, value)));
  }
  return RoundSaturatedFar<T>(value);
}

}  // namespace vorna
