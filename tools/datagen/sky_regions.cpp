#include "tools/datagen/sky_regions.h"

#include <cmath>
#include <utility>

#include "map/star_zone_record.h"
#include "records/sky_units.h"

namespace vorna::datagen {
namespace {

// Longitude difference brought into [-180, 180).
double Wrap180(double degrees) {
  double d = std::fmod(degrees + 180.0, 360.0);
  if (d < 0) d += 360.0;
  return d - 180.0;
}

}  // namespace

std::int32_t RaUnits(double raDegrees) {
  return static_cast<std::int32_t>(sky::ReduceRa(std::llround(sky::DegreesToUnits(raDegrees))));
}

std::int32_t DecUnits(double decDegrees) {
  return static_cast<std::int32_t>(std::llround(sky::DegreesToUnits(decDegrees)));
}

int ZoneOf(std::int32_t ra, std::int32_t dec) {
  for (int zone = 1; zone <= kZoneCount; ++zone) {
    ZoneBounds b = ZoneBoundsOf(zone);
    std::int32_t raLo = sky::Degrees(b.raLo), raHi = sky::Degrees(b.raHi);
    std::int32_t decLo = sky::Degrees(b.decLo), decHi = sky::Degrees(b.decHi);
    bool inRa = ra >= raLo && ra < raHi;
    bool inDec = (dec >= decLo && dec < decHi) || (decHi == sky::kPole && dec == decHi);
    if (inRa && inDec) return zone;
  }
  return 0;
}

bool ZoneHolds(int zone, std::int32_t ra, std::int32_t dec) {
  ZoneBounds b = ZoneBoundsOf(zone);
  return ra >= sky::Degrees(b.raLo) && ra <= sky::Degrees(b.raHi) && dec >= sky::Degrees(b.decLo) &&
         dec <= sky::Degrees(b.decHi);
}

ConstellationFinder::ConstellationFinder(std::vector<ConstellationBoundary> boundaries) {
  for (ConstellationBoundary& boundary : boundaries) {
    // A boundary that winds once around the sky encloses a pole; the northern one is
    // the one a ray to the north pole cannot leave through.
    double turn = 0, latitudes = 0;
    const auto& v = boundary.vertices;
    for (std::size_t i = 0; i < v.size(); ++i) {
      const SkyPoint& a = v[i];
      const SkyPoint& b = v[(i + 1) % v.size()];
      turn += Wrap180(b.ra - a.ra);
      latitudes += a.dec;
    }
    bool holdsPole = std::fabs(turn) > 180.0;
    bool northern = latitudes > 0;
    regions_.push_back({std::move(boundary), holdsPole && northern});
  }
}

std::string ConstellationFinder::ConstellationAt(double ra, double dec) const {
  for (const Region& region : regions_) {
    // Count the boundary edges crossed by the meridian arc from the point to the north
    // pole; longitudes are taken relative to the point, so edges across RA 0 need no care.
    const auto& v = region.boundary.vertices;
    int crossings = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
      const SkyPoint& a = v[i];
      const SkyPoint& b = v[(i + 1) % v.size()];
      double la = Wrap180(a.ra - ra);
      double step = Wrap180(b.ra - a.ra);
      double lb = la + step;
      bool crosses = (la <= 0 && lb > 0) || (lb <= 0 && la > 0);
      if (!crosses || step == 0) continue;
      double t = (0 - la) / step;
      double crossingDec = a.dec + t * (b.dec - a.dec);
      if (crossingDec > dec) ++crossings;
    }
    bool inside = (crossings % 2 == 1) != region.holdsNorthPole;
    if (inside) return region.boundary.constellation;
  }
  return "";
}

}  // namespace vorna::datagen
