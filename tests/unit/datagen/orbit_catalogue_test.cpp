#include "tools/datagen/orbit_catalogue.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tests/support/scratch_directory.h"

namespace vorna::datagen {
namespace {

namespace fs = std::filesystem;

// Rows of the orbit catalogue as its text version has them, after its header: periods
// and periastron times in days and in years, axes in milli-arcseconds and arc-seconds, a
// catalogue name that runs into the components' columns, flags around the magnitudes,
// and a row without elements.
const char* const kHeader =
    "Sixth Catalog of Orbits of Visual Binary Stars: Orbits\n"
    "\n"
    "000000000111111111122222222223333333333\n"
    "RA,Dec (J2000).... WDS....... DD............ ADS.. HD.... HIP... *V1.11**V2.22*\n"
    "\n";
const char* const kRows =
      "000000.91-192955.8 00000-1930 LTT 9831             224690      2   9.0     .      499.7989  d  18.8466    14.31   m  2.81    118.06     5.05    77.28      5.20   48397.3164  d  10.1805   0.0000    .         0.00      .          1991 9 n HIP1997d wds00000-1930p.png\n"
      "050635.30-773359.2 05066-7734 CD-77  182            34297  23776   7.31v?  .      709.      d  78.        17.     m 18.       82.       8.     100.       86.     48539.      d 128.       0.92     0.19      91.      18.          1993 9   Gln2006  wds05066-7734u.png\n"
      "124139.60-012657.9 12417-0127 STF1670AB       8630 110379  61941   3.48   3.53    169.104   y   0.011      3.639  a  0.008   149.46     0.16    35.34      0.42    2005.511   y   0.0019   0.8815   0.00018  255.02     0.37   2000 2006 2 n Sca2007c wds12417-0127r.png\n"
      "184422.78+393645.3 18443+3940 STF2383Cc-D    11635 173607  91926   5.25   5.38    724.307   y    .         2.92   a   .      126.14      .      26.23       .      2223.934   y    .       0.353     .        73.78      .     2000 1983 4 n Doc1984b wds18443+3940c.png\n"
      "021222.28+301811.0 02124+3018 TZ Tri          1697  13480  10280   4.95v   .         .           .         0.0021 a  0.0009   58.       4.        .         .          .           .        .        .          .        .               8 n Krs1998                    \n";

class Orb6Reader : public ::testing::Test {
 protected:
  std::string Write(const std::string& text) {
    std::string path = (folder_ / "orb6orbits.txt").string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  testing::ScratchDirectory scratch_{"vorna-orb6"};
  const fs::path& folder_ = scratch_.Path();
};

TEST_F(Orb6Reader, ReadsTheElementsInTheEphemerisUnits) {
  Orb6Catalogue c = ReadOrb6Orbits(Write(std::string(kHeader) + kRows));
  ASSERT_EQ(c.orbits.size(), 4u);
  EXPECT_EQ(c.incomplete, 1);  // TZ Tri: no period

  const Orb6Orbit& vir = c.orbits[2];
  EXPECT_EQ(vir.line, 8);
  EXPECT_EQ(vir.wds, "12417-0127");
  EXPECT_EQ(vir.discoverer, "STF1670");
  EXPECT_EQ(vir.components, "AB");
  EXPECT_EQ(vir.hd, 110379);
  EXPECT_EQ(vir.hip, 61941);
  EXPECT_DOUBLE_EQ(*vir.mag1, 3.48);
  EXPECT_DOUBLE_EQ(*vir.mag2, 3.53);
  EXPECT_NEAR(vir.ra, (12 + 41 / 60.0 + 39.60 / 3600) * 15, 1e-9);
  EXPECT_NEAR(vir.dec, -(1 + 26 / 60.0 + 57.9 / 3600), 1e-9);
  EXPECT_EQ(vir.grade, 2);
  EXPECT_EQ(vir.reference, "Sca2007c");
  EXPECT_EQ(vir.referenceYear, 2007);
  const OrbitElements& e = vir.elements;
  EXPECT_DOUBLE_EQ(e.period, 169.104);
  EXPECT_DOUBLE_EQ(e.semiMajorAxis, 3.639);
  EXPECT_DOUBLE_EQ(e.inclination, 149.46);
  EXPECT_DOUBLE_EQ(e.node, 35.34);
  EXPECT_DOUBLE_EQ(e.periastronEpoch, 2005.511);
  EXPECT_DOUBLE_EQ(e.eccentricity, 0.8815);
  EXPECT_DOUBLE_EQ(e.periastronArgument, 255.02);

  EXPECT_EQ(c.orbits[3].discoverer, "STF2383");
  EXPECT_EQ(c.orbits[3].components, "Cc-D");

  // Days and milli-arcseconds; T as JD - 2400000.
  const Orb6Orbit& ltt = c.orbits[0];
  EXPECT_EQ(ltt.discoverer, "");  // "LTT 9831" is no discoverer designation
  EXPECT_EQ(ltt.components, "");
  EXPECT_NEAR(ltt.elements.period, 499.7989 / kBesselianYearDays, 1e-12);
  EXPECT_NEAR(ltt.elements.semiMajorAxis, 0.01431, 1e-12);
  EXPECT_NEAR(ltt.elements.periastronEpoch, BesselianYearOfJulianDate(2448397.3164), 1e-9);
  EXPECT_FALSE(ltt.mag2.has_value());

  const Orb6Orbit& cd = c.orbits[1];
  EXPECT_EQ(cd.discoverer, "");
  EXPECT_DOUBLE_EQ(*cd.mag1, 7.31);  // "7.31v?", the "?" in the next magnitude's columns
  EXPECT_FALSE(cd.mag2.has_value());
  EXPECT_EQ(cd.grade, 9);
}

TEST_F(Orb6Reader, NamesTheLineOfAMalformedRowAndAMissingFile) {
  std::string row = std::string(kRows).substr(0, std::string(kRows).find('\n') + 1);
  std::string bad = row;
  bad.replace(81, 11, " 49x.7989  ");  // the period
  try {
    ReadOrb6Orbits(Write(std::string(kHeader) + bad));
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("orb6orbits.txt:6"), std::string::npos) << e.what();
  }
  std::string unit = row;
  unit[92] = 'q';  // an unknown unit of the period
  EXPECT_THROW(ReadOrb6Orbits(Write(std::string(kHeader) + unit)), std::runtime_error);
  EXPECT_THROW(ReadOrb6Orbits((folder_ / "absent.txt").string()), std::runtime_error);
}

}  // namespace
}  // namespace vorna::datagen
