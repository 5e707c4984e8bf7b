#include "tools/datagen/pair_measures.h"

#include <gtest/gtest.h>

namespace vorna::datagen {
namespace {

TEST(PairComponents, MatchOnlyTheSamePair) {
  struct Case {
    const char* sac;
    const char* orbit;
    bool match;
  };
  const Case cases[] = {
      {"", "", true},         {"", "AB", true},      {"AB", "AB", true},
      {"AC", "AB-C", true},   // C about the close pair AB
      {"ABxC", "AB-C", true}, {"ABXC", "AC", true},  {"CD", "Cc-D", true},  // epsilon2 Lyr
      {"BC", "BC", true},     {"AXBC", "A-BC", true},
      {"", "Aa,Ab", false},   // Mizar's spectroscopic pair is not Mizar AB
      {"AB", "BC", false},    {"AC", "AB", false},   {"", "Bb", false},    {"AB", "A", false},
      {"ABCD", "AB", false},  {"A'B'", "AB", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ComponentsMatch(SacPairComponents(c.sac), Orb6PairComponents(c.orbit)), c.match)
        << "SAC '" << c.sac << "', ORB6 '" << c.orbit << "'";
  }
  EXPECT_TRUE(Orb6PairComponents("Aa,Ab").SubPair());
  EXPECT_EQ(SacPairComponents("ABxC").primary, "AB");
  EXPECT_EQ(SacPairComponents("ED").companion, "D");
}

TEST(DatedMeasure, ReadsTheLatestMeasureOfEachWording) {
  struct Case {
    const char* notes;
    int year;
    double separation, positionAngle;
  };
  const Case cases[] = {
      {"A4; very slowly closing; 2020 2.3 sec PA 344 deg", 2020, 2.3, 344},
      {"Slowly opening; 2020 2.4s PA 74 deg", 2020, 2.4, 74},
      {"F2; Closing; 2012 sep 0.6'' ; PA 32.4 deg", 2012, 0.6, 32.4},
      {"CoCo; Closing; 2011 5.9 '' ; PA 307 deg", 2011, 5.9, 307},
      {"CoCo; Y/RO; In 2024; then sep 6.7'' ; PA 118 deg", 2024, 6.7, 118},
      {"Opening slowly 2014; then 0.7'' ; PA 196 deg", 2014, 0.7, 196},
      {"Opening; 2010 sep 9.0s ; PA 90 deg; 2014 10s PA 81; difficult", 2014, 10, 81},
      {"Opening until 2007; 2011 sep 2.3'' ; PA 57.5 deg", 2011, 2.3, 57.5},
      {"G6; Opening until 2018; 2010 1.1s PA 255 deg", 2010, 1.1, 255},
      {"A9; closing 2020 0.76s PA 354", 2020, 0.76, 354},
      {"Period 224 yr; Closing; 2015 sep 1.5''; PA 290 deg", 2015, 1.5, 290},
  };
  for (const Case& c : cases) {
    std::optional<DatedMeasure> m = ParseDatedMeasure(c.notes);
    ASSERT_TRUE(m.has_value()) << c.notes;
    EXPECT_EQ(m->year, c.year) << c.notes;
    EXPECT_DOUBLE_EQ(m->separation, c.separation) << c.notes;
    EXPECT_DOUBLE_EQ(m->positionAngle, c.positionAngle) << c.notes;
  }
  for (const char* none : {"Opens until 2008; little change in sep; PA 36 deg", "STF 1918 rej. A is a sp-bin.",
                           "CEP|STF 2844 also SAO 19683 in field", "Period 120 yr", ""}) {
    EXPECT_FALSE(ParseDatedMeasure(none).has_value()) << none;
  }
}

TEST(OrbitFit, TakesAnOrbitOnlyNearSacsSeparation) {
  // gamma Vir AB (Sca2007c): from 2.85" in 1990 to 0.4" at periastron in 2005.
  OrbitElements gammaVir{169.104, 3.639, 149.46, 35.34, 2005.511, 0.8815, 255.02};
  EXPECT_TRUE(OrbitFitsSeparation(gammaVir, 1.0));
  EXPECT_TRUE(OrbitFitsSeparation(gammaVir, 5.0));
  EXPECT_FALSE(OrbitFitsSeparation(gammaVir, 12.0));
  // A sub-pair of 0.01" never stands for a pair of 14".
  OrbitElements close{20.5, 0.01, 60, 100, 1995, 0.5, 90};
  EXPECT_FALSE(OrbitFitsSeparation(close, 14.4));
  EXPECT_TRUE(OrbitFitsSeparation(close, 0.01));
}

TEST(OrbitChoice, BestGradeThenLatestReference) {
  Orb6Orbit old4, new4, grade3, first3;
  old4.grade = 4;
  old4.referenceYear = 2004;
  new4.grade = 4;
  new4.referenceYear = 2006;
  grade3.grade = 3;
  grade3.referenceYear = 1985;
  first3 = grade3;
  EXPECT_EQ(PreferredOrbit({&old4, &new4}), &new4);
  EXPECT_EQ(PreferredOrbit({&new4, &old4}), &new4);
  EXPECT_EQ(PreferredOrbit({&new4, &grade3, &old4}), &grade3);
  EXPECT_EQ(PreferredOrbit({&grade3, &first3}), &grade3);
  EXPECT_EQ(PreferredOrbit({}), nullptr);
}

}  // namespace
}  // namespace vorna::datagen
