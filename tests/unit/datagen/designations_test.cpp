#include "tools/datagen/designations.h"

#include <gtest/gtest.h>

namespace vorna::datagen {
namespace {

TEST(SacDesignation, ReadsEachKindOfName) {
  struct Case {
    const char* text;
    const char* bayer;
    int flamsteed;
    const char* code;
    const char* number;
  };
  const Case cases[] = {
      {"Epsilon1 Lyr", "eps1", 0, "", ""},
      {"Gamma And", "gam", 0, "", ""},
      {"Alpha1/2 Cap", "alf", 0, "", ""},  // both stars: no component digit
      {"Omega 2 Aqr", "ome2", 0, "", ""},
      {"PI GEM", "pi", 0, "", ""},
      {"UPSILON UMA", "ups", 0, "", ""},
      {"P Pup", "P", 0, "", ""},
      {"h2 Pup", "", 0, "", ""},             // no Latin letter with a digit in SAC names
      {"SU And", "", 0, "", ""},             // a variable star
      {"S Mon", "", 0, "", ""},
      {"26 And", "", 26, "", ""},
      {"36/37 Her", "", 36, "", ""},
      {"52 0ri", "", 52, "", ""},            // SAC's typing slip in "Ori"
      {"STF 3056", "", 0, "STF", "3056"},
      {"Burnham  997", "", 0, "BU", "997"},
      {"H V 119", "", 0, "H V", "119"},
      {"A 302", "", 0, "A", "302"},          // Aitken, not the Latin letter A
      {"STT 207 rej.", "", 0, "STT", "207"},
      {"Alcor", "", 0, "", ""},
  };
  for (const Case& c : cases) {
    SacDesignation d = ParseSacDesignation(c.text);
    EXPECT_EQ(d.bayer, c.bayer) << c.text;
    EXPECT_EQ(d.flamsteed, c.flamsteed) << c.text;
    EXPECT_EQ(d.discovererCode, c.code) << c.text;
    EXPECT_EQ(d.discovererNumber, c.number) << c.text;
  }
}

TEST(SacDesignation, OtherNamesSkipProperNames) {
  std::vector<SacDesignation> d = ParseOtherNames("Mizar/Alcor; STF 1744");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].discovererCode, "STF");
  EXPECT_EQ(d[0].discovererNumber, "1744");
  EXPECT_TRUE(ParseOtherNames("Castor").empty());
  d = ParseOtherNames("69 Aqr");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].flamsteed, 69);
}

TEST(BayerAbbreviation, GreekAndLatinLettersWithTheirDigit) {
  EXPECT_EQ(BayerAbbreviation("γ1"), "gam1");
  EXPECT_EQ(BayerAbbreviation("ο"), "omi");
  EXPECT_EQ(BayerAbbreviation("b"), "b");
  EXPECT_EQ(BayerAbbreviation("A2"), "A2");
  EXPECT_EQ(BayerAbbreviation("R"), "");  // variable-star letters
  EXPECT_EQ(BayerAbbreviation("undefined3"), "");
  EXPECT_EQ(BayerAbbreviation(""), "");
}

TEST(DiscovererDesignation, SevenCharactersCodeLeftNumberRight) {
  EXPECT_EQ(DiscovererDesignation7("STF", "3056"), "STF3056");
  EXPECT_EQ(DiscovererDesignation7("STT", "514"), "STT 514");
  EXPECT_EQ(DiscovererDesignation7("BU", "997"), "BU  997");
  EXPECT_EQ(DiscovererDesignation7("H VI", "33"), "H VI 33");
  EXPECT_EQ(DiscovererDesignation7("STFA", "1234"), "STFA123");  // cut, never longer
}

TEST(DiscovererDesignation, StellariumCodesInTheirAsciiForm) {
  struct Case {
    const char* text;
    const char* code;
    const char* number;
  };
  const Case cases[] = {
      {"Σ_205", "STF", "205"}, {"ΟΣ_38", "STT", "38"}, {"Σ_I_43", "STFA", "43"}, {"β_860", "BU", "860"},
      {"H_5_79", "H 5", "79"}, {"HJ_457", "HJ", "457"}, {"β_pm_19", "", ""},   {"λ_2", "", ""},
  };
  for (const Case& c : cases) {
    Discoverer d = ParseStellariumDiscoverer(c.text);
    EXPECT_EQ(d.code, c.code) << c.text;
    EXPECT_EQ(d.number, c.number) << c.text;
  }
  EXPECT_LT(DiscovererPreference("STF"), DiscovererPreference("HJ"));
  EXPECT_LT(DiscovererPreference("HJ"), DiscovererPreference("TOK"));
}

}  // namespace
}  // namespace vorna::datagen
