// Rounding a real position to a whole pixel: half away from zero, held at the type's
// limits, so that a position far beyond them keeps its side instead of wrapping around. A
// NaN, which only a scale multiplied past the largest real can produce, goes to the far
// end too, so it never lands on the screen.
#pragma once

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
  constexpr double kHalfRange = -static_cast<double>(std::numeric_limits<T>::min()) / 2;
  // Nearly every position: truncated, and the fraction (exact in a double) rounded away
  // from zero by hand, which is what std::round gives, without its call.
  if (value > -kHalfRange && value < kHalfRange) [[likely]] {
    const auto whole = static_cast<std::int64_t>(value);
    const double fraction = value - static_cast<double>(whole);
    return static_cast<T>(whole + (fraction >= 0.5 ? 1 : 0) - (fraction <= -0.5 ? 1 : 0));
  }
  return RoundSaturatedFar<T>(value);
}

}  // namespace vorna
