/*
 * Checks the six-byte stored real in both directions: doubles become Real6 and are compared as
 * bytes, and stored bytes go through Real6::Decode and are compared as doubles. Exactly
 * representable values pin the byte layout; a sweep of one-decimal values, the rounding edges and
 * the ends of the range cover the rest.
 */
#include "records/real6.h"
#include "records/record_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "ui/format.h"

namespace vorna {
namespace {

using Stored = std::array<std::uint8_t, 6>;

TEST(Real6, EncodesKnownValues) {
  struct Case {
    double value;
    Stored bytes;
  };
  // The first byte is the binary exponent plus 129, the top bit of the last byte is the sign, and
  // the bits below it hold the fraction after an implied 1. So 10.0 = 1.25 * 2^3 gives 129 + 3 =
  // 0x84 and a fraction of 0.25, which is 0x20.
  const Case cases[] = {
      {10.0, {0x84, 0, 0, 0, 0, 0x20}},
      {1.5, {0x81, 0, 0, 0, 0, 0x40}},
      {-2.25, {0x82, 0, 0, 0, 0, 0x90}},
      {0.0, {0, 0, 0, 0, 0, 0}},
      {1.0, {0x81, 0, 0, 0, 0, 0}},
      {-1.0, {0x81, 0, 0, 0, 0, 0x80}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Bytes(Real6(c.value)), c.bytes) << c.value;
    EXPECT_EQ(static_cast<double>(Real6::Decode(c.bytes.data())), c.value) << c.value;
  }
}

TEST(Real6, ZeroExponentIsZeroWhateverTheMantissa) {
  Stored bytes = {0, 0xFF, 0x12, 0x34, 0x56, 0xFF};
  EXPECT_EQ(static_cast<double>(Real6::Decode(bytes.data())), 0.0);
}

TEST(Real6, EveryOneDecimalValueRoundTripsAndPrintsBack) {
  for (int tenths = 0; tenths <= 9999; ++tenths) {
    double value = tenths / 10.0;
    Real6 stored(value);
    Real6 back = Real6::Decode(Bytes(stored).data());
    EXPECT_EQ(static_cast<double>(back), static_cast<double>(stored));
    // Rounding to 39 bits is off by at most 2^-40 of the value, about 9.1e-13, just inside this
    // tolerance. At 0 the tolerance is 0 too, so zero must come back exactly.
    EXPECT_NEAR(static_cast<double>(back), value, value * 1e-12);  // 39-bit mantissa
    EXPECT_EQ(FormatFixed(back, 1), FormatFixed(value, 1));
    Real6 negative(-value);
    // For 0 this compares 0.0 with -0.0, which count as equal.
    EXPECT_EQ(static_cast<double>(Real6::Decode(Bytes(negative).data())), -static_cast<double>(stored));
  }
}

// A value just below a power of two rounds up to it: the mantissa's carry goes into the
// exponent.
TEST(Real6, RoundingCarriesIntoTheExponent) {
  EXPECT_EQ(Bytes(Real6(std::nextafter(2.0, 0.0))), (Stored{0x82, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Bytes(Real6(-std::nextafter(0.5, 0.0))), (Stored{0x80, 0, 0, 0, 0, 0x80}));
  EXPECT_EQ(static_cast<double>(Real6(std::nextafter(Real6::kMax, 0.0))), Real6::kMax);
}

TEST(Real6, SaturatesAndUnderflows) {
  EXPECT_EQ(static_cast<double>(Real6(1e300)), Real6::kMax);
  EXPECT_EQ(static_cast<double>(Real6(-1e300)), -Real6::kMax);
  EXPECT_EQ(static_cast<double>(Real6(1e-300)), 0.0);
}

}  // namespace
}  // namespace vorna
