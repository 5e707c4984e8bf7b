// Where a star belongs: its star zone file and its constellation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/datagen/source_catalogues.h"

namespace vorna::datagen {

// Degrees -> the map's 1/100,000 degree, rounded to nearest; a right ascension that
// rounds to a full circle becomes 0.
std::int32_t RaUnits(double raDegrees);
std::int32_t DecUnits(double decDegrees);

// The zone (1..50) whose rectangle holds the position (map units). Each rectangle owns
// its lower RA and Dec borders, so a star on a shared border belongs to exactly one zone;
// the poles belong to the polar zones.
int ZoneOf(std::int32_t ra, std::int32_t dec);
// True when the position lies inside the zone's rectangle, borders included.
bool ZoneHolds(int zone, std::int32_t ra, std::int32_t dec);

// The constellation whose IAU boundary holds a position.
class ConstellationFinder {
 public:
  explicit ConstellationFinder(std::vector<ConstellationBoundary> boundaries);
  // Capitals ("UMA"); empty when no boundary holds the point (it then lies on an edge).
  std::string ConstellationAt(double ra, double dec) const;

 private:
  struct Region {
    ConstellationBoundary boundary;
    bool holdsNorthPole = false;
  };
  std::vector<Region> regions_;
};

}  // namespace vorna::datagen
