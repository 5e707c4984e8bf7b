// Finding the Hipparcos stars of a pair: the primary by position, magnitude, SAO number
// and name; a companion at its place beside the primary.
#pragma once

#include <string>
#include <vector>

#include "tools/datagen/designations.h"
#include "tools/datagen/source_catalogues.h"

namespace vorna::datagen {

double ArcMinutesBetween(double ra1, double dec1, double ra2, double dec2);
// The place `separation` arc-seconds from (ra, dec) at `positionAngle` degrees.
void OffsetPosition(double ra, double dec, double separation, double positionAngle, double& toRa, double& toDec);
// Separation (arc-seconds) and position angle (degrees) of the second place from the first.
void RelativePosition(double ra1, double dec1, double ra2, double dec2, double& separation, double& positionAngle);

// The Hipparcos stars sorted by RA, for the searches by position.
class StarIndex {
 public:
  explicit StarIndex(const Sources& sources);

  // The star with an HD number that best fits a position and magnitude: the smallest
  // distance (arc-minutes) plus twice the magnitude difference, within the search radius
  // and the magnitude tolerance; nullptr when none is near enough.
  const HipStar* BestFit(double ra, double dec, double mag) const;
  static double Score(const HipStar& s, double ra, double dec, double mag);

  // The star other than `primary` nearest the companion's place, `separation` arc-
  // seconds at `positionAngle` from it, within max(2", 15 % of the separation) of that
  // place and 1.5 magnitudes of `mag`; with a negative angle, the star whose distance
  // from the primary comes nearest the separation. nullptr when there is none.
  const HipStar* CompanionOf(const HipStar& primary, double separation, double positionAngle, double mag) const;

 private:
  template <typename Visit>
  void ForEachNear(double ra, double dec, double radiusArcMinutes, Visit visit) const;

  const Sources& sources_;
  std::vector<const HipStar*> byRa_;
};

// The pair's Bayer or Flamsteed designation names that star.
bool DesignationNames(const SacDesignation& d, const StarDesignation& star);

struct IdentificationCounts {
  int agreed = 0, saoOnly = 0, positionOnly = 0, byName = 0, byFit = 0, saoUnknown = 0, saoRejected = 0;
  std::vector<std::string> disagreements;
};

// What identification needs of a SAC row.
struct RowForIdentification {
  const SacRow* sac;
  SacDesignation name;
  double ra, dec, mag1;
};

// The primary's Hipparcos star: through SAC's SAO number and the cross index, and by
// position and magnitude; where both give a star and they differ, the one the pair's
// Bayer or Flamsteed designation names wins, else the one that fits better.
const HipStar* IdentifyPrimary(const RowForIdentification& row, const Sources& sources, const StarIndex& index,
                               IdentificationCounts& counts);

}  // namespace vorna::datagen
