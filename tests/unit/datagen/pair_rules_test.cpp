#include "tools/datagen/pair_rules.h"

#include <gtest/gtest.h>

#include "records/real6.h"

namespace vorna::datagen {
namespace {

TEST(MinimumAperture, LargerOfResolvingAndReaching) {
  struct Case {
    double mag1, mag2, separation;
    int aperture;
  };
  const Case cases[] = {
      {3.0, 3.4, 1.0, 116},    // Dawes limit: 116 / 1"
      {3.0, 6.0, 1.0, 348},    // widened by the 3-magnitude difference
      {4.0, 10.0, 60.0, 73},   // a wide faint companion: 10^(9.3/5) = 72.4
      {0.0, 0.5, 200.0, 1},    // at least 1 mm
      {5.0, 5.2, 0.4, 290},    // 116 / 0.4 is exactly 290, not 291
  };
  for (const Case& c : cases) {
    // The file holds the values as 6-byte reals; the rule is applied to those.
    EXPECT_EQ(MinimumAperture(Real6(c.mag1), Real6(c.mag2), Real6(c.separation)), c.aperture)
        << c.mag1 << " " << c.mag2 << " " << c.separation;
  }
}

TEST(MinimumAperture, AHarderPairNeverNeedsLess) {
  for (double mag1 = 0; mag1 <= 6.5; mag1 += 0.5) {
    for (double mag2 = mag1; mag2 <= 10.5; mag2 += 0.5) {
      for (double sep = 0.3; sep <= 120; sep *= 1.7) {
        int base = MinimumAperture(mag1, mag2, sep);
        EXPECT_GE(MinimumAperture(mag1, mag2, sep * 0.9), base);        // closer
        EXPECT_GE(MinimumAperture(mag1, mag2 + 0.3, sep), base);        // fainter, more unequal
        EXPECT_GE(MinimumAperture(mag1 + 0.3, mag2 + 0.3, sep), base);  // both fainter
      }
    }
  }
}

TEST(PairNotes, ColourContrast) {
  struct Case {
    const char* notes;
    bool contrast;
  };
  const Case cases[] = {
      {"CoCo; Y/B; superb object", true}, {"Coco; Y/Gn", true},   {"W/B", true},
      {"Y/B-W/Or", true},                 {"T/Gn: Bino pair", true}, {"BW/BW", false},
      {"W/W/W; triple", false},           {"A2/A3", false},       {"Mizar/Alcor", false},
      {"K0; Matched Pair", false},        {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(NotesColourContrast(c.notes), c.contrast) << c.notes;
}

TEST(PairNotes, TestPairByNotesOrByMagnitudesAndSeparation) {
  EXPECT_TRUE(IsTestPair("Well Matched Pair", 4.0, 6.0, 10.0));
  EXPECT_TRUE(IsTestPair("Almost Matched Pair; W/W", 4.0, 6.0, 10.0));
  EXPECT_TRUE(IsTestPair("", 5.0, 5.5, 2.0));
  EXPECT_FALSE(IsTestPair("", 5.0, 5.6, 2.0));
  EXPECT_FALSE(IsTestPair("", 5.0, 5.5, 2.1));
  EXPECT_FALSE(IsTestPair("Magnitude contrast", 3.0, 7.0, 1.0));
}

TEST(PairNotes, ComponentLettersOfAField) {
  EXPECT_EQ(ComponentLetters(""), "AB");
  EXPECT_EQ(ComponentLetters("AC"), "AC");
  EXPECT_EQ(ComponentLetters("ABxC"), "ABC");
  EXPECT_EQ(ComponentLetters("AXBC"), "ABC");
  EXPECT_EQ(ComponentLetters("ABCD"), "ABCD");
  EXPECT_EQ(ComponentLetters("AaXC"), "AC");
}

TEST(PairNotes, LeadingNumbers) {
  EXPECT_EQ(ParseLeadingNumber("5.3"), 5.3);
  EXPECT_EQ(ParseLeadingNumber("8"), 8.0);
  EXPECT_EQ(ParseLeadingNumber(" 2 v"), 2.0);
  EXPECT_FALSE(ParseLeadingNumber("var."));
  EXPECT_FALSE(ParseLeadingNumber(""));
}

}  // namespace
}  // namespace vorna::datagen
