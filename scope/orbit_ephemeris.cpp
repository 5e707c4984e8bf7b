#include "scope/orbit_ephemeris.h"

#include <cmath>
#include <numbers>

namespace vorna {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRadiansPerDegree = kPi / 180.0;

// x reduced to -pi <= x < pi.
double ReducedAngle(double x) {
  double r = std::fmod(x + kPi, 2 * kPi);
  if (r < 0) r += 2 * kPi;
  return r - kPi;
}

}  // namespace

double SolveKepler(double meanAnomaly, double eccentricity) {
  const double m = ReducedAngle(meanAnomaly);
  const double e = eccentricity;
  // f(E) = E - e sin E - M rises steadily (f' = 1 - e cos E > 0), and f(-pi) <= 0 <=
  // f(pi): Newton's steps, kept inside a shrinking bracket of the root by bisection
  // where a step would leave it, converge for every eccentricity below 1.
  double lo = -kPi, hi = kPi;
  double x = e < 0.8 ? m : (m >= 0 ? kPi : -kPi);
  for (int i = 0; i < 100; ++i) {
    double f = x - e * std::sin(x) - m;
    if (f == 0) break;
    if (f < 0) {
      lo = x;
    } else {
      hi = x;
    }
    double next = x - f / (1 - e * std::cos(x));
    if (!(next > lo && next < hi)) next = (lo + hi) / 2;
    bool converged = std::fabs(next - x) < 1e-14;
    x = next;
    if (converged) break;
  }
  return x;
}

ApparentPosition OrbitPositionAt(const OrbitElements& o, double epoch) {
  // The time since periastron is first reduced to less than a period, so that the mean
  // anomaly stays finite for any finite elements with a period above 0.
  const double meanAnomaly = 2 * kPi * (std::fmod(epoch - o.periastronEpoch, o.period) / o.period);
  const double e = o.eccentricity;
  const double anomaly = SolveKepler(meanAnomaly, e);
  // Rectangular coordinates in the orbit's plane, in units of the semi-major axis.
  const double x = std::cos(anomaly) - e;
  const double y = std::sqrt(1 - e * e) * std::sin(anomaly);

  const double w = o.periastronArgument * kRadiansPerDegree;
  const double node = o.node * kRadiansPerDegree;
  const double cosI = std::cos(o.inclination * kRadiansPerDegree);
  const double a = o.semiMajorAxis;
  // The Thiele-Innes constants.
  const double A = a * (std::cos(w) * std::cos(node) - std::sin(w) * std::sin(node) * cosI);
  const double B = a * (std::cos(w) * std::sin(node) + std::sin(w) * std::cos(node) * cosI);
  const double F = a * (-std::sin(w) * std::cos(node) - std::cos(w) * std::sin(node) * cosI);
  const double G = a * (-std::sin(w) * std::sin(node) + std::cos(w) * std::cos(node) * cosI);
  const double north = A * x + F * y;
  const double east = B * x + G * y;

  ApparentPosition p;
  p.separation = std::hypot(north, east);
  double theta = std::atan2(east, north) / kRadiansPerDegree;
  if (theta < 0) theta += 360.0;
  if (theta >= 360.0) theta -= 360.0;
  p.positionAngle = theta;
  return p;
}

double BesselianYearOfJulianDate(double julianDate) {
  return 1900.0 + (julianDate - 2415020.31352) / kBesselianYearDays;
}

}  // namespace vorna
