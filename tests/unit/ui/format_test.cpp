#include "ui/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "records/real6.h"

namespace vorna {
namespace {

// Stored values, from the smallest to the largest the 6-byte real holds, each written
// with one decimal: halves (as typed) away from zero, everything else as it is stored.
TEST(FormatFixed, WritesAnyStoredRealWithOneDecimal) {
  struct Case {
    double typed;
    const char* written;
  };
  const Case cases[] = {
      {0.0, "0.0"},
      {0.04, "0.0"},
      {-0.04, "0.0"},  // no minus sign on a zero
      {0.05, "0.1"},
      {-0.05, "-0.1"},
      {0.15, "0.2"},    // stored a little below the half
      {0.25, "0.3"},    // an exact half
      {2.45, "2.5"},
      {-2.45, "-2.5"},
      {9.95, "10.0"},   // the carry reaches the whole part
      {99.96, "100.0"},
      {12.34, "12.3"},
      {1234.5, "1234.5"},
      {8589934591.95, "8589934592.0"},  // the largest values typed with a half in hundredths
      {68719476735.0, "68719476735.0"},  // the largest whole part the number editor takes
      {68719476735.45, "68719476735.4"},  // stored as .4375
      {50000000000.05, "50000000000.1"},  // stored as .0625
      {549755813887.5, "549755813887.5"},
      {1e12, "1000000000000.0"},
      {9.22e17, "922000000000458752.0"},
      {9223372036854775808.0, "9223372036854775808.0"},  // 2^63
      {-9223372036854775808.0, "-9223372036854775808.0"},
      {1.7e38, "170000000000001565887595605745326882816.0"},
      {Real6::kMax, "170141183460314489226776631181521715200.0"},
      {-Real6::kMax, "-170141183460314489226776631181521715200.0"},
  };
  for (const Case& c : cases) {
    const double stored = Real6(c.typed);
    EXPECT_EQ(FormatFixed(stored, 1), c.written) << c.typed;
  }
}

// The lists' magnitude difference: two stored values that differ by a typed half.
TEST(FormatFixed, ADifferenceOfStoredValuesRoundsAsTyped) {
  struct Case {
    double mag1, mag2;
    const char* written;
  };
  const Case cases[] = {
      {4.55, 8.5, "4.0"}, {8.5, 4.55, "-4.0"}, {4.25, 6.1, "1.9"}, {3.35, 9.2, "5.9"},
      {6.45, 9.4, "3.0"}, {0.05, 0.1, "0.1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFixed(static_cast<double>(Real6(c.mag2)) - static_cast<double>(Real6(c.mag1)), 1), c.written)
        << c.mag2 << " - " << c.mag1;
  }
}

TEST(FormatFixed, OtherNumbersOfDecimals) {
  EXPECT_EQ(FormatFixed(5.23, 2), "5.23");
  EXPECT_EQ(FormatFixed(-0.005, 2), "-0.01");
  EXPECT_EQ(FormatFixed(7.0, 2), "7.00");
  EXPECT_EQ(FormatFixed(0.004, 2), "0.00");
  EXPECT_EQ(FormatFixed(2.5, 0), "3");
  EXPECT_EQ(FormatFixed(-2.5, 0), "-3");
  EXPECT_EQ(FormatFixed(1e20, 0), "100000000000000000000");
}

// Random stored values of every exponent: the text is digits, a point and one digit; it
// reads back within half a tenth (and the slack that lets a stored value stand for a
// typed half), and a whole value reads back exactly.
TEST(FormatFixed, EveryExponentReadsBack) {
  std::mt19937_64 random(12);
  for (int exponent = -20; exponent <= 126; ++exponent) {
    for (int i = 0; i < 200; ++i) {
      const double fraction = 1.0 + static_cast<double>(random() >> 25) / 549755813888.0;  // 39 bits
      const double value = std::ldexp(fraction, exponent) * (i % 2 == 0 ? 1 : -1);
      ASSERT_EQ(static_cast<double>(Real6(value)), value);
      const std::string text = FormatFixed(value, 1);
      const std::size_t point = text.find('.');
      ASSERT_NE(point, std::string::npos) << text;
      ASSERT_EQ(point + 2, text.size()) << text;
      ASSERT_EQ(text.find_first_not_of("-0123456789."), std::string::npos) << text;
      const double back = std::strtod(text.c_str(), nullptr);
      if (value == std::trunc(value)) {
        EXPECT_EQ(back, value) << text;
      } else {
        EXPECT_LE(std::fabs(back - value), 0.05 + std::fabs(value) * 1.001e-12) << text << " for " << value;
      }
    }
  }
}

TEST(RoundHalfAway, HalvesAwayFromZeroAndHeldAtTheEnds) {
  EXPECT_EQ(RoundHalfAway(2.5), 3);
  EXPECT_EQ(RoundHalfAway(-2.5), -3);
  EXPECT_EQ(RoundHalfAway(2.49), 2);
  EXPECT_EQ(RoundHalfAway(1e30), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(RoundHalfAway(-1e30), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(RoundHalfAway(std::nan("")), 0);
}

}  // namespace
}  // namespace vorna
