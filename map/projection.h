// The only conversions between sky positions (1/100,000 degree) and map pixels. Both
// read the view from mapView at every call: a rectangular RA/Dec map while the centre
// lies within 40 degrees of the equator, an azimuthal map about the pole elsewhere.
#pragma once

#include <cmath>
#include <cstdint>

#include "map/saturated_round.h"
#include "records/sky_units.h"

namespace vorna {

struct MapView;

// The view's projection taken once, for the many positions of one drawing: the same
// arithmetic, in the same order, as SkyToScreen at every call, so both give the very
// same pixels. It holds while the view does not change.
class SkyProjection {
 public:
  explicit SkyProjection(const MapView& view);
  void ToScreen(std::int32_t ra, std::int32_t dec, std::int64_t& x, std::int64_t& y) const {
    if (!rectangular_) {
      PolarToScreen(ra, dec, x, y);
      return;
    }
    y = RoundSaturated<std::int64_t>(cy_ - sky::UnitsToDegrees(static_cast<double>(dec) - centreDec_) * scale_);
    if (pastZero_ && ra > farEndRa_) {
      x = RectangularX(static_cast<double>(ra) - sky::kFullCircle);
    } else if (pastFullCircle_ && ra < farEndRa_) {
      x = RectangularX(static_cast<double>(ra) + sky::kFullCircle);
    } else {
      x = RectangularX(ra);
    }
  }
  // Only the pixels of the rectangle (left, top)..(right, bottom) matter to the drawing:
  // Misses then passes over whole rings of the polar map that lie beyond it.
  void KeepTo(double left, double top, double right, double bottom);
  // True when no RA can bring a point of this declination into the rectangle KeepTo
  // named: on the polar map its distance from the pole reaches past the rectangle's
  // farthest corner. It spares the trigonometry of positions far off the screen; false
  // whenever it cannot tell.
  bool Misses(std::int32_t dec) const {
    return !rectangular_ && PoleDistance(dec) * std::abs(scale_) > (dec > 0 ? northReach_ : southReach_);
  }

 private:
  std::int64_t RectangularX(double ra) const {
    return RoundSaturated<std::int64_t>(cx_ - sky::UnitsToDegrees(ra - centreRa_) * scale_);
  }
  void PolarToScreen(std::int32_t ra, std::int32_t dec, std::int64_t& x, std::int64_t& y) const;
  // The polar map's radius in degrees: the distance from the pole of dec's hemisphere.
  static double PoleDistance(std::int32_t dec) {
    return dec > 0 ? (sky::kPole - static_cast<double>(dec)) / sky::kUnitsPerDegree
                   : (static_cast<double>(dec) + sky::kPole) / sky::kUnitsPerDegree;
  }

  bool rectangular_;
  double cx_, cy_, scale_, centreRa_, centreDec_;
  // The rectangular map near RA 0: whether the view reaches past 0 or past the full
  // circle, and the RA beyond which a point belongs to the other end.
  bool pastZero_, pastFullCircle_;
  double farEndRa_;
  // The azimuthal map: the row of the north pole, poleY' (the south pole lying at
  // H - poleY'), and the screen's last row.
  double northPoleRow_, southPoleRowFromBottom_;
  // The distance in pixels from each pole beyond which nothing reaches the rectangle
  // KeepTo named; without one, none.
  double northReach_, southReach_;
  std::int64_t maxY_;
};

// -4,000,000 < dec < 4,000,000.
bool InEquatorialBand(std::int32_t dec);
// Positions are computed in 64 bits: far off-screen points at extreme magnification keep
// their true side of the screen instead of wrapping around onto it.
void SkyToScreen(std::int32_t ra, std::int32_t dec, std::int64_t& x, std::int64_t& y);
// The result variables may be the view's own centre fields.
void ScreenToSky(std::int16_t x, std::int16_t y, std::int32_t& ra, std::int32_t& dec);

}  // namespace vorna
