#include "scope/orbit_ephemeris.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vorna {
namespace {

double AngleBetween(double a, double b) {
  double d = std::fabs(std::fmod(a - b, 360.0));
  return std::min(d, 360.0 - d);
}

// Elements as the Sixth Catalog of Orbits of Visual Binary Stars (USNO, the copy in the
// sources folder) gives them: P, a, i, Omega, T, e, omega, and the orbit's reference.
struct PublishedOrbit {
  const char* pair;
  OrbitElements elements;
};
constexpr PublishedOrbit kGammaVir = {"gam Vir, STF 1670 AB (Sca2007c)", {169.104, 3.639, 149.46, 35.34, 2005.511, 0.8815, 255.02}};
constexpr PublishedOrbit kZetaHer = {"zet Her, STF 2084 (Sod1999)", {34.45, 1.33, 131.0, 50.0, 1967.7, 0.46, 111.0}};
constexpr PublishedOrbit kXiUma = {"xi UMa, STF 1523 AB (Msn1995)", {59.878, 2.536, 122.13, 101.85, 1935.195, 0.398, 127.94}};
constexpr PublishedOrbit kAlphaCen = {"alf Cen, RHD 1 AB (Pbx2002)", {79.91, 17.57, 79.205, 204.85, 1875.66, 0.5179, 231.65}};
constexpr PublishedOrbit kEpsilon1Lyr = {"eps1 Lyr, STF 2382 AB (WSI2004b)", {1725.0, 4.17, 118.6, 198.0, 190.0, 0.243, 198.0}};
constexpr PublishedOrbit kEpsilon2Lyr = {"eps2 Lyr, STF 2383 CD (Doc1984b)", {724.307, 2.92, 126.14, 26.23, 2223.934, 0.353, 73.78}};
constexpr PublishedOrbit kSirius = {"alf CMa, AGC 1 AB (B__1960c)", {50.090, 7.500, 136.53, 44.57, 1894.130, 0.5923, 147.27}};
constexpr PublishedOrbit k70Oph = {"70 Oph, STF 2272 AB (Pbx2000b)", {88.38, 4.554, 121.16, 302.12, 1895.94, 0.4992, 14.0}};
constexpr PublishedOrbit kEtaCrb = {"eta CrB, STF 1937 AB (WSI2006b)", {41.556, 0.86821, 57.973, 203.17, 1975.464, 0.2742, 38.83}};

// Measures an observer can look up for these pairs: the dated notes of the SAC double
// star database (sac/SAC_DBL40_Fence.txt, "2020 2.3 sec PA 344 deg"), and the
// separations Wikipedia's article on xi UMa gives ("2.3 arcseconds" in 2022). The notes
// give the separation to 0.1" and the angle to the degree from other orbits than these,
// so they are met within 10 % (at least 0.1") and 4 degrees; a mistake in the formulae
// (a sign, a swapped constant, degrees for radians) moves a pair by far more.
struct PublishedMeasure {
  const PublishedOrbit* orbit;
  double epoch, separation, positionAngle;  // positionAngle < 0: not published
};
constexpr PublishedMeasure kMeasures[] = {
    {&kGammaVir, 2010.0, 1.4, 24},  // "Opens rapidly 2010 1.4s PA 24"
    {&kZetaHer, 2015.0, 1.2, 138},  // "2015 sep 1.2'' ; PA 138 deg"
    {&kXiUma, 2022.0, 2.3, -1},
    {&kAlphaCen, 2011.0, 5.6, 252},      // "2011 5.6'' ; PA 252 deg"
    {&kEpsilon1Lyr, 2020.0, 2.3, 344},   // "2020 2.3 sec PA 344 deg"
    {&kEpsilon2Lyr, 2020.0, 2.4, 74},    // "2020 2.4s PA 74 deg"
    {&kSirius, 2010.0, 9.0, 90},         // "2010 sep 9.0s ; PA 90 deg"
    {&kSirius, 2014.0, 10.0, 81},        // "2014 10s PA 81"
    {&k70Oph, 2024.0, 6.7, 118},         // "In 2024; then sep 6.7'' ; PA 118 deg"
    {&kEtaCrb, 2014.0, 0.7, 196},        // "Opening slowly 2014; then 0.7'' ; PA 196 deg"
};

TEST(OrbitPositionAt, MeetsPublishedMeasures) {
  for (const PublishedMeasure& m : kMeasures) {
    ApparentPosition p = OrbitPositionAt(m.orbit->elements, m.epoch);
    SCOPED_TRACE(std::string(m.orbit->pair) + " at " + std::to_string(m.epoch));
    EXPECT_NEAR(p.separation, m.separation, std::max(0.1, 0.1 * m.separation));
    if (m.positionAngle >= 0) {
      EXPECT_LE(AngleBetween(p.positionAngle, m.positionAngle), 4.0) << p.positionAngle;
    }
  }
}

TEST(OrbitPositionAt, AgreesWithTheEphemeridesFor2027) {
  // The places for the start of 2027 that an independent computation from the same
  // elements gave when the catalogue was reviewed: gamma Vir about 3.7" at 350 deg, xi
  // UMa 2.8" at 131, zeta Her 1.5" at 72, 70 Oph 6.7" at 116, Sirius 11" at 55.
  struct Case {
    const PublishedOrbit* orbit;
    double separation, positionAngle;
  };
  const Case cases[] = {
      {&kGammaVir, 3.7, 350}, {&kXiUma, 2.8, 131}, {&kZetaHer, 1.5, 72}, {&k70Oph, 6.7, 116}, {&kSirius, 11.0, 55},
  };
  for (const Case& c : cases) {
    ApparentPosition p = OrbitPositionAt(c.orbit->elements, 2027.0);
    SCOPED_TRACE(c.orbit->pair);
    EXPECT_NEAR(p.separation, c.separation, 0.05 * c.separation);
    EXPECT_LE(AngleBetween(p.positionAngle, c.positionAngle), 1.0) << p.positionAngle;
  }
}

TEST(OrbitPositionAt, FollowsTheGeometryOfSimpleOrbits) {
  // A circular orbit seen face on, moving counter-clockwise on the sky (i = 0): the
  // companion stays at a and its angle runs from Omega + omega at T uniformly with time.
  OrbitElements circle{40.0, 2.0, 0.0, 30.0, 2000.0, 0.0, 15.0};
  for (double quarter : {0.0, 0.25, 0.5, 0.75}) {
    ApparentPosition p = OrbitPositionAt(circle, 2000.0 + quarter * 40.0);
    EXPECT_NEAR(p.separation, 2.0, 1e-12);
    EXPECT_LE(AngleBetween(p.positionAngle, 45.0 + 360.0 * quarter), 1e-9) << quarter;
  }
  // Seen face on from the other side (i = 180) the angle runs backwards from Omega - omega.
  OrbitElements retrograde = circle;
  retrograde.inclination = 180.0;
  EXPECT_LE(AngleBetween(OrbitPositionAt(retrograde, 2000.0).positionAngle, 15.0), 1e-9);
  EXPECT_LE(AngleBetween(OrbitPositionAt(retrograde, 2010.0).positionAngle, 15.0 - 90.0), 1e-9);
  // An eccentric orbit: at periastron the companion stands a(1 - e) away, at apastron
  // a(1 + e); seen edge on (i = 90) along the line of nodes it lies on Omega or Omega + 180.
  OrbitElements edgeOn{10.0, 1.0, 90.0, 120.0, 2000.0, 0.6, 0.0};
  ApparentPosition peri = OrbitPositionAt(edgeOn, 2000.0);
  ApparentPosition apo = OrbitPositionAt(edgeOn, 2005.0);
  EXPECT_NEAR(peri.separation, 0.4, 1e-12);
  EXPECT_NEAR(apo.separation, 1.6, 1e-12);
  EXPECT_LE(AngleBetween(peri.positionAngle, 120.0), 1e-9);
  EXPECT_LE(AngleBetween(apo.positionAngle, 300.0), 1e-9);
  // Whole periods later, and before T, the companion is where it was.
  for (double epoch : {1950.3, 2027.0}) {
    ApparentPosition now = OrbitPositionAt(kGammaVir.elements, epoch);
    ApparentPosition later = OrbitPositionAt(kGammaVir.elements, epoch + 3 * kGammaVir.elements.period);
    EXPECT_NEAR(now.separation, later.separation, 1e-9);
    EXPECT_LE(AngleBetween(now.positionAngle, later.positionAngle), 1e-7);
  }
}

TEST(OrbitPositionAt, KeepsTheAngleWithinAFullTurn) {
  for (double epoch = 1990.0; epoch < 2030.0; epoch += 0.37) {
    ApparentPosition p = OrbitPositionAt(kEtaCrb.elements, epoch);
    EXPECT_GE(p.positionAngle, 0.0);
    EXPECT_LT(p.positionAngle, 360.0);
  }
}

TEST(SolveKepler, SolvesTheEquationForEveryEccentricity) {
  constexpr double kPi = std::numbers::pi;
  for (double e : {0.0, 0.1, 0.5, 0.8, 0.95, 0.99, 0.999}) {
    for (double m = -7.0; m <= 7.0; m += 0.05) {
      double anomaly = SolveKepler(m, e);
      double reduced = std::remainder(m, 2 * kPi);
      EXPECT_NEAR(anomaly - e * std::sin(anomaly), reduced, 1e-12) << "e " << e << " M " << m;
      EXPECT_LE(std::fabs(anomaly), kPi + 1e-12);
    }
  }
  EXPECT_NEAR(SolveKepler(0.0, 0.9), 0.0, 1e-15);
}

}  // namespace
}  // namespace vorna
