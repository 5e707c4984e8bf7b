// Where the companion of a visual binary stands at a given epoch, from the seven
// Campbell elements of its orbit: separation and position angle through Kepler's
// equation and the Thiele-Innes constants. One computation for the data generator
// (which fixes the catalogue's measures at one epoch) and for the program (which can
// show a pair as it stands tonight).
//
// Epochs are Besselian years (2027.0), the scale the orbit catalogues give periastron
// times in; a Julian year differs from it by less than a day in this era.
#pragma once

namespace vorna {

struct OrbitElements {
  double period = 0;              // P, Besselian years (> 0)
  double semiMajorAxis = 0;       // a, arc-seconds
  double inclination = 0;         // i, degrees
  double node = 0;                // Omega, position angle of the ascending node, degrees
  double periastronEpoch = 0;     // T, Besselian year
  double eccentricity = 0;        // e, 0 <= e < 1
  double periastronArgument = 0;  // omega, degrees, from the node in the direction of motion
};

struct ApparentPosition {
  double separation = 0;     // rho, arc-seconds
  double positionAngle = 0;  // theta, degrees from north through east, 0 <= theta < 360
};

// The companion's place relative to the primary at `epoch` (Besselian year).
ApparentPosition OrbitPositionAt(const OrbitElements& elements, double epoch);

// The eccentric anomaly E (radians) with E - e sin E = meanAnomaly, for 0 <= e < 1; E
// lies in the same turn as the mean anomaly reduced to -pi..pi.
double SolveKepler(double meanAnomaly, double eccentricity);

// Besselian epoch of a Julian date: 1900 + (JD - 2415020.31352) / 365.242198781.
double BesselianYearOfJulianDate(double julianDate);
// The length of the Besselian (tropical) year in days, for periods given in days.
inline constexpr double kBesselianYearDays = 365.242198781;

}  // namespace vorna
