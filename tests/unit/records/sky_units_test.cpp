#include "records/sky_units.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vorna {
namespace {

// The two wraps differ at the ends of the range and beyond a circle: the map keeps a
// centre of 360 degrees as it is and its pick and projection step by a single circle,
// while the generator stores every right ascension below 360 degrees.
TEST(SkyUnits, RightAscensionWraps) {
  struct Case {
    std::int64_t ra, once, reduced;
  };
  constexpr std::int64_t kFull = sky::kFullCircle;
  const Case cases[] = {
      {0, 0, 0},
      {1, 1, 1},
      {kFull - 1, kFull - 1, kFull - 1},
      {kFull, kFull, 0},
      {kFull + 1, 1, 1},
      {-1, kFull - 1, kFull - 1},
      {-kFull, 0, 0},
      {-kFull - 1, -1, kFull - 1},
      {2 * kFull, kFull, 0},
      {2 * kFull + 5, kFull + 5, 5},
      {-3 * kFull + 7, -2 * kFull + 7, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sky::WrapRaOnce(c.ra), c.once) << c.ra;
    EXPECT_EQ(sky::ReduceRa(c.ra), c.reduced) << c.ra;
  }
}

}  // namespace
}  // namespace vorna
