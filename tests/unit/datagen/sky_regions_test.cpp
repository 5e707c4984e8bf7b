#include "tools/datagen/sky_regions.h"

#include <gtest/gtest.h>

namespace vorna::datagen {
namespace {

TEST(ZoneOf, EveryPointOfTheBordersInExactlyOneZoneThatHoldsIt) {
  // Every whole-degree RA and every 10-degree Dec: all the zone corners and borders.
  for (int ra = 0; ra < 360; ++ra) {
    for (int dec = -90; dec <= 90; dec += 10) {
      std::int32_t r = ra * 100000, d = dec * 100000;
      int zone = ZoneOf(r, d);
      ASSERT_GE(zone, 1) << ra << " " << dec;
      EXPECT_TRUE(ZoneHolds(zone, r, d)) << ra << " " << dec << " zone " << zone;
    }
  }
}

TEST(ZoneOf, BordersBelongToTheZoneAboveAndEast) {
  EXPECT_EQ(ZoneOf(0, 0), 1);
  EXPECT_EQ(ZoneOf(3'000'000, 0), 2);
  EXPECT_EQ(ZoneOf(0, 3'000'000), 13);
  EXPECT_EQ(ZoneOf(35'999'999, -1), 37);
  EXPECT_EQ(ZoneOf(0, 9'000'000), 22);   // the north pole
  EXPECT_EQ(ZoneOf(0, -9'000'000), 47);  // the south pole
  EXPECT_EQ(ZoneOf(27'000'000, -6'000'001), 50);
}

TEST(SkyUnits, RoundAndWrapTheFullCircle) {
  EXPECT_EQ(RaUnits(359.999999), 0);
  EXPECT_EQ(RaUnits(-0.5), 35'950'000);
  EXPECT_EQ(RaUnits(123.456784), 12'345'678);
  EXPECT_EQ(DecUnits(-0.000004), 0);
  EXPECT_EQ(DecUnits(-12.345675), -1'234'568);
}

TEST(ConstellationFinder, AcrossRaZeroAndAroundThePoles) {
  std::vector<ConstellationBoundary> bounds;
  // A square from RA 350 to 10 (across 0) and Dec 0 to 20.
  bounds.push_back({"SQR", {{350, 0}, {10, 0}, {10, 20}, {350, 20}}});
  // A cap around the north pole above Dec 80, a cap around the south pole below -80.
  ConstellationBoundary north{"NOR", {}}, south{"SOU", {}};
  for (int ra = 0; ra < 360; ra += 30) {
    north.vertices.push_back({static_cast<double>(ra), 80});
    south.vertices.push_back({static_cast<double>(ra), -80});
  }
  bounds.push_back(north);
  bounds.push_back(south);
  ConstellationFinder finder(bounds);
  EXPECT_EQ(finder.ConstellationAt(355, 10), "SQR");
  EXPECT_EQ(finder.ConstellationAt(5, 10), "SQR");
  EXPECT_EQ(finder.ConstellationAt(20, 10), "");
  EXPECT_EQ(finder.ConstellationAt(5, 25), "");
  EXPECT_EQ(finder.ConstellationAt(100, 85), "NOR");
  EXPECT_EQ(finder.ConstellationAt(100, 75), "");
  EXPECT_EQ(finder.ConstellationAt(200, -85), "SOU");
  EXPECT_EQ(finder.ConstellationAt(200, -75), "");
}

}  // namespace
}  // namespace vorna::datagen
