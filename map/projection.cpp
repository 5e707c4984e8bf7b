#include "map/projection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "map/map_state.h"
#include "map/map_view.h"
#include "map/saturated_round.h"
#include "records/sky_units.h"

namespace vorna {

namespace {

// The projection works in reals throughout.
constexpr double kFullCircle = sky::kFullCircle;
constexpr double kPole = sky::kPole;

std::int32_t SaturatedInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

double CentreX(const MapView& view) { return view.screenMaxX / 2.0; }
double CentreY(const MapView& view) { return view.screenMaxY / 2.0; }

// Row of the north pole in the north branch.
double NorthPoleRow(const MapView& view) {
  return CentreY(view) - sky::UnitsToDegrees(kPole - view.centreDec) * view.scale;
}
// poleY' of the south branch; the south pole itself lies at H - poleY'.
double SouthPoleRowFromBottom(const MapView& view) {
  return CentreY(view) - sky::UnitsToDegrees(view.centreDec + kPole) * view.scale;
}

// Turns (x - cx) over a denominator into the angle from the central meridian. On the
// pole's own row the denominator is 0: the angle is then the limit of the arctangent,
// a quarter turn towards the pixel's side, which places the pixel on that row at its
// true distance from the pole.
double MeridianAngle(double dx, double dy) {
  if (dy == 0.0) return std::copysign(std::numbers::pi / 2.0, dx);
  return std::atan(dx / dy);
}

}  // namespace

bool InEquatorialBand(std::int32_t dec) { return dec > -sky::Degrees(40) && dec < sky::Degrees(40); }

SkyProjection::SkyProjection(const MapView& view)
    : rectangular_(InEquatorialBand(view.centreDec)),
      cx_(CentreX(view)),
      cy_(CentreY(view)),
      scale_(view.scale),
      centreRa_(view.centreRa),
      centreDec_(view.centreDec),
      pastZero_(false),
      pastFullCircle_(false),
      farEndRa_(0.0),
      northPoleRow_(0.0),
      southPoleRowFromBottom_(0.0),
      northReach_(std::numeric_limits<double>::infinity()),
      southReach_(std::numeric_limits<double>::infinity()),
      maxY_(view.screenMaxY) {
  if (rectangular_) {
    // Near RA 0 the view shows both ends of the circle: a point from the far end is
    // brought over to the side of the view where it belongs.
    const std::int32_t widthUnits = static_cast<std::int32_t>(view.screenMaxX) * sky::kUnitsPerDegree;
    const double halfWidth = widthUnits / 2.0 / scale_;
    if (centreRa_ - halfWidth < 0.0) {
      pastZero_ = true;
      farEndRa_ = centreRa_ + halfWidth;
    } else if (centreRa_ + halfWidth > kFullCircle) {
      pastFullCircle_ = true;
      farEndRa_ = centreRa_ - halfWidth;
    }
  } else {
    northPoleRow_ = NorthPoleRow(view);
    southPoleRowFromBottom_ = SouthPoleRowFromBottom(view);
  }
}

void SkyProjection::PolarToScreen(std::int32_t ra, std::int32_t dec, std::int64_t& x, std::int64_t& y) const {
  const double angle = sky::UnitsToRadians(centreRa_ - ra);
  const double r = PoleDistance(dec);
  const double poleRow = dec > 0 ? northPoleRow_ : southPoleRowFromBottom_;
  // One call for both: glibc's sincos gives the very values of sin and cos.
  double sine = 0.0, cosine = 0.0;
  ::sincos(angle, &sine, &cosine);
  const double across = cx_ + r * sine * scale_;
  const double down = poleRow + r * cosine * scale_;
  x = RoundSaturated<std::int64_t>(across);
  if (dec > 0) {
    y = RoundSaturated<std::int64_t>(down);
  } else {
    // Rounded before the subtraction from H: the centre itself lands on row 239.
    const std::int64_t fromBottom = RoundSaturated<std::int64_t>(down);
    y = fromBottom <= std::numeric_limits<std::int64_t>::min() + maxY_ ? std::numeric_limits<std::int64_t>::max()
                                                                      : maxY_ - fromBottom;
  }
}

void SkyProjection::KeepTo(double left, double top, double right, double bottom) {
  if (rectangular_) return;
  // Each hemisphere's pole on the screen: a star lies on a circle round its own pole.
  // Two pixels beyond the rectangle's farthest corner is more than the rounding of
  // either coordinate can bring back.
  auto reach = [&](double poleY) {
    const double farX = std::max(std::abs(left - cx_), std::abs(right - cx_));
    const double farY = std::max(std::abs(top - poleY), std::abs(bottom - poleY));
    return std::hypot(farX, farY) + 2.0;
  };
  northReach_ = reach(northPoleRow_);
  southReach_ = reach(static_cast<double>(maxY_) - southPoleRowFromBottom_);
}

void SkyToScreen(std::int32_t ra, std::int32_t dec, std::int64_t& x, std::int64_t& y) {
  SkyProjection(Map().mapView).ToScreen(ra, dec, x, y);
}

void ScreenToSky(std::int16_t x, std::int16_t y, std::int32_t& ra, std::int32_t& dec) {
  const MapView& view = Map().mapView;
  // Both centre values are read before either result is written: the caller may pass
  // the centre fields themselves as the results.
  const std::int32_t centreRa = view.centreRa;
  const std::int32_t centreDec = view.centreDec;
  const double scale = view.scale;
  std::int32_t newRa = 0;
  std::int32_t newDec = 0;

  if (InEquatorialBand(centreDec)) {
    newRa = RoundSaturated<std::int32_t>(
        (centreRa * scale + sky::DegreesToUnits(view.screenMaxX / 2.0) - sky::DegreesToUnits(x)) / scale);
    newDec = RoundSaturated<std::int32_t>(
        (centreDec * scale + sky::DegreesToUnits(view.screenMaxY / 2.0) - sky::DegreesToUnits(y)) / scale);
    newRa = static_cast<std::int32_t>(sky::WrapRaOnce(newRa));
  } else {
    // The polar branch follows the centre's hemisphere. RA is left as it comes, up to a
    // half circle outside 0..36,000,000.
    const double dx = x - CentreX(view);
    const bool north = centreDec > 0;
    const double dy = north ? y - NorthPoleRow(view) : view.screenMaxY - y - SouthPoleRowFromBottom(view);
    const double angle = MeridianAngle(dx, dy);
    // Beyond the pole (dy < 0) the arctangent gives the meridian on the near side of the
    // pole: the point's own lies half a circle round, towards its side of the screen.
    const std::int64_t turn = dy < 0.0 ? (dx < 0.0 ? sky::kHalfCircle : -sky::kHalfCircle) : 0;
    newRa = SaturatedInt32(static_cast<std::int64_t>(centreRa) -
                           RoundSaturated<std::int32_t>(sky::RadiansToUnits(angle)) + turn);
    // Beyond the pole the quotient is the negative distance: the declination folds back.
    const double distance = sky::DegreesToUnits(dx) / (std::sin(angle) * scale);
    if (north) {
      newDec = RoundSaturated<std::int32_t>(kPole - distance);
      if (newDec > sky::kPole) newDec = sky::kHalfCircle - newDec;
    } else {
      newDec = RoundSaturated<std::int32_t>(distance - kPole);
      if (newDec < -sky::kPole) newDec = -sky::kHalfCircle - newDec;
    }
  }
  ra = newRa;
  dec = newDec;
}

}  // namespace vorna
