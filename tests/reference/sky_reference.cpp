#include "tests/reference/sky_reference.h"

#include <erfam.h>
#include <gtest/gtest.h>

namespace vorna {

SkyReference::SkyReference(const UtcInstant& utc, double latitude, double eastLongitude) {
  double utc1 = 0.0, utc2 = 0.0;
  // Status 1 is ERFA's "dubious year": a date past its table of leap seconds, which
  // moves UTC by a second at most.
  int status = eraDtf2d("UTC", utc.year, utc.month, utc.day, utc.hour, utc.minute, 0.0, &utc1, &utc2);
  EXPECT_GE(status, 0) << "eraDtf2d";
  double eo = 0.0;
  // UT1 - UTC (under a second), the polar motion and the site's height are left at 0;
  // a pressure of 0 leaves refraction out.
  status = eraApco13(utc1, utc2, 0.0, eastLongitude * ERFA_DD2R, latitude * ERFA_DD2R, 0.0, 0.0, 0.0, 0.0, 0.0,
                     0.0, 0.55, &astrom_, &eo);
  EXPECT_GE(status, 0) << "eraApco13";
}

double SkyReference::AltitudeDegrees(double raHours, double decDegrees) const {
  double ri = 0.0, di = 0.0;
  eraASTROM astrom = astrom_;
  eraAtciq(raHours * 15.0 * ERFA_DD2R, decDegrees * ERFA_DD2R, 0.0, 0.0, 0.0, 0.0, &astrom, &ri, &di);
  double azimuth = 0.0, zenithDistance = 0.0, hourAngle = 0.0, dec = 0.0, ra = 0.0;
  eraAtioq(ri, di, &astrom, &azimuth, &zenithDistance, &hourAngle, &dec, &ra);
  return 90.0 - zenithDistance * ERFA_DR2D;
}

}  // namespace vorna
