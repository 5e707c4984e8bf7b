#include "tools/datagen/pair_designations.h"

#include <gtest/gtest.h>

namespace vorna::datagen {
namespace {

using From = ChosenDesignation::From;

TEST(ChooseDesignation, TheOrbitsThenSacsCheckedThenTheStarLists) {
  struct Case {
    const char* what;
    DesignationEvidence evidence;
    const char* designation;
    From from;
    const char* correction;
  };
  const Case cases[] = {
      {"gamma Vir: the orbit's over SAC's typing slip", {"STF1670", {"STF1070"}, {}, {"STF1670"}, {}}, "STF1670",
       From::kOrbit, "STF1070 -> STF1670"},
      {"61 Cyg: the orbit's over the lists' first", {"STF2758", {}, {"STF2758"}, {"SMR   1"}, {}}, "STF2758",
       From::kOrbit, ""},
      {"confirmed by the lists", {"", {"STF3056"}, {}, {"STF3056"}, {}}, "STF3056", From::kSacConfirmed, ""},
      {"Otto Struve's appendix of wide pairs", {"", {"STT 178"}, {}, {"STTA178"}, {}}, "STTA178", From::kSacCorrected,
       "STT 178 -> STTA178"},
      {"a digit mistyped, no orbit", {"", {"STF1848"}, {}, {"STF1846"}, {}}, "STF1846", From::kSacCorrected,
       "STF1848 -> STF1846"},
      {"another number is another pair", {"", {"STF 470"}, {}, {"STF 520"}, {}}, "STF 470", From::kSacAlone, ""},
      // sigma Ori AB-D: nothing in SAC; the lists give D "STF 762", A a row of others,
      // and the orbit catalogue BU 1032 to the close AB.
      {"sigma Ori: a companion star's", {"", {}, {"STF 762"}, {"BU 1032", "STF3135"}, {"BU 1032"}}, "STF 762",
       From::kCompanion, ""},
      {"the primary's, not another pair's orbit", {"", {}, {}, {"BU 1032", "SHJ  65"}, {"BU 1032"}}, "SHJ  65",
       From::kPrimary, ""},
      {"nothing", {"", {}, {}, {"BU 1032"}, {"BU 1032"}}, "", From::kNone, ""},
  };
  for (const Case& c : cases) {
    ChosenDesignation d = ChooseDesignation(c.evidence);
    EXPECT_EQ(d.designation, c.designation) << c.what;
    EXPECT_EQ(d.from, c.from) << c.what;
    EXPECT_EQ(d.correction, c.correction) << c.what;
  }
}

TEST(DiscovererNames, ShortFormsNeverReadAsFlamsteedOrBayer) {
  EXPECT_EQ(ShortDiscovererName("STT 178"), "S178");
  EXPECT_EQ(ShortDiscovererName("BU  753"), "B753");
  EXPECT_EQ(ShortDiscovererName("HJ 3869"), "3869");  // four digits: the number alone
  EXPECT_EQ(ShortDiscovererName("HJ  205"), "h205");  // John Herschel's own small h
  EXPECT_EQ(ShortDiscovererName("BSO   2"), "BS2");   // not "B2", a Bayer letter's form
  EXPECT_EQ(ShortDiscovererName("H 5 118"), "H118");
  EXPECT_EQ(ShortDiscovererName("STF2780"), "2780");
  EXPECT_EQ(ShortDiscovererName(""), "");
  EXPECT_EQ(WdsDiscovererCode("h"), "HJ");
  EXPECT_EQ(WdsDiscovererCode("H V"), "H 5");
  EXPECT_EQ(WdsDiscovererCode("Sh"), "SHJ");
  EXPECT_EQ(WdsDiscovererCode("Kr"), "KR");
  EXPECT_EQ(WdsDiscovererCode("STF"), "STF");
}

TEST(PairNames, StemsGreekThenFlamsteedThenLatinThenDiscoverer) {
  StarDesignation seventyOph{"p", 70, "OPH"};
  StarDesignation pEri{"p", 0, "ERI"};
  StarDesignation zeta1Cnc{"zet1", 16, "CNC"};
  struct Case {
    const char* what;
    NameSources from;
    std::vector<std::string> stems;
  };
  const Case cases[] = {
      {"70 Oph, not its Latin letter", {&seventyOph, ParseSacDesignation("70 Oph"), {}, "STF2272", "70 Oph"}, {"70", "p", "2272"}},
      // HD 10360: SAC calls it rho Eri; the star lists (and the map) p Eri.
      {"p Eri", {&pEri, ParseSacDesignation("Rho Eri"), ParseOtherNames("p Eri"), "", "Rho Eri"}, {"p"}},
      {"zeta Cnc: zet1, and zet for further pairs", {&zeta1Cnc, ParseSacDesignation("Zeta Cnc"), {}, "STF1196", "Zeta Cnc"},
       {"zet1", "zet", "16", "1196"}},
      {"no star-list name", {nullptr, ParseSacDesignation("STT 178"), {}, "STTA178", "STT 178"}, {"S178"}},
  };
  for (const Case& c : cases) EXPECT_EQ(NameStems(c.from), c.stems) << c.what;
}

TEST(PairNames, TheMainPairBareTheOthersWithTheirLetters) {
  std::set<std::string> sigma;
  EXPECT_EQ(AllocateName({"sig", "48"}, {false, 'A', 'D'}, sigma), "sigD");  // sigma Ori AB-D
  sigma.insert("sigD");
  EXPECT_EQ(AllocateName({"sig", "48"}, {false, 'A', 'E'}, sigma), "sigE");
  std::set<std::string> betaMon{"bet", "betC"};
  EXPECT_EQ(AllocateName({"bet", "11"}, {false, 'B', 'C'}, betaMon), "beBC");
  EXPECT_EQ(AllocateName({"the2"}, {true, 'B', 'C'}, {"the1"}), "the2");  // theta2 Ser B-C
  EXPECT_EQ(AllocateName({"2666"}, {false, 'A', 'C'}, {"2666"}), "666C");
  EXPECT_EQ(AllocateName({"eps1"}, {true, 'A', 0}, {"eps1"}), "eps2");  // no letter to add: a digit
  EXPECT_EQ(AllocateName({}, {true, 'A', 'B'}, {}), "");
}

}  // namespace
}  // namespace vorna::datagen
