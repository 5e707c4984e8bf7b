#include "map/saturated_round.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace vorna {
namespace {

template <typename T>
T Expected(double v) {
  if (std::isnan(v)) return std::numeric_limits<T>::max();
  const double r = std::round(v);
  if (r <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (r >= -static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::max();
  return static_cast<T>(r);
}

TEST(RoundSaturated, HalvesGoAwayFromZeroAndFarValuesHoldAtTheEnds) {
  const double cases[] = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 239.5, -319.5,
                          0.49999999999999994, -0.49999999999999994, 0.5000000000000001, 1.4999999999999998,
                          4503599627370495.5, -4503599627370495.5, 4503599627370497.0, 9007199254740993.0,
                          1073741823.5, -1073741824.5, 2147483647.4, 2147483647.5, -2147483648.5, 3e9, -3e9,
                          9.2233720368547748e18, -9.2233720368547758e18, 1e300, -1e300,
                          std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::denorm_min()};
  for (double v : cases) {
    EXPECT_EQ(RoundSaturated<std::int64_t>(v), Expected<std::int64_t>(v)) << v;
    EXPECT_EQ(RoundSaturated<std::int32_t>(v), Expected<std::int32_t>(v)) << v;
  }
  // Every tenth of a pixel across the screen and beyond, and the doubles beside each half.
  for (int tenths = -100000; tenths <= 100000; ++tenths) {
    const double v = tenths / 10.0;
    for (double w : {v, std::nextafter(v, -1e9), std::nextafter(v, 1e9)}) {
      ASSERT_EQ(RoundSaturated<std::int64_t>(w), Expected<std::int64_t>(w)) << w;
    }
  }
}

}  // namespace
}  // namespace vorna
