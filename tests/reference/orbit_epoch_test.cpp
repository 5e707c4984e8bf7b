// The orbit computation's epochs against ERFA's Besselian epoch of a Julian date.
#include <erfa.h>
#include <gtest/gtest.h>

#include "scope/orbit_ephemeris.h"

namespace vorna {
namespace {

TEST(BesselianYearOfJulianDate, AgreesWithErfa) {
  for (double jd : {2415020.31352, 2433282.4235, 2451545.0, 2460000.5, 2461406.75, 2470000.0}) {
    EXPECT_NEAR(BesselianYearOfJulianDate(jd), eraEpb(jd, 0.0), 1e-9) << jd;
  }
  // The orbit catalogue's periastron times in days are JD - 2400000 or MJD: the same
  // instant either way.
  EXPECT_NEAR(BesselianYearOfJulianDate(2400000.0 + 48397.3164), BesselianYearOfJulianDate(2400000.5 + 48396.8164), 1e-12);
}

}  // namespace
}  // namespace vorna
