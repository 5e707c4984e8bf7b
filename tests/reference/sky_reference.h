// True altitudes from ERFA, the IAU's standard routines: the catalogue's J2000 position
// carried to the date (precession, nutation, aberration) and turned to the site's
// horizon by the true sidereal time of the instant; no refraction.
#pragma once

#include <erfa.h>

namespace vorna {

struct UtcInstant {
  int year, month, day, hour, minute;
};

class SkyReference {
 public:
  // Latitude positive north, longitude positive east, both in degrees. Fails the
  // running test when ERFA refuses the date.
  SkyReference(const UtcInstant& utc, double latitude, double eastLongitude);
  // The altitude in degrees of a J2000 position (RA in hours, Dec in degrees).
  double AltitudeDegrees(double raHours, double decDegrees) const;

 private:
  eraASTROM astrom_{};
};

}  // namespace vorna
