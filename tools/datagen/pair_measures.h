// The separation and position angle a catalogue pair gets: from its orbit at one epoch,
// from a dated measure in the SAC notes, or SAC's own measure; and what it takes to
// match an orbit of the orbit catalogue to a SAC row.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "map/map_files.h"
#include "scope/orbit_ephemeris.h"
#include "tools/datagen/orbit_catalogue.h"

namespace vorna::datagen {

// The epoch the catalogue's orbital pairs are computed for (a Besselian year); the
// generator's --epoch changes it.
inline constexpr double kMeasureEpoch = 2027.0;

// The years SAC's own measures come from (the Washington Double Star catalogue's last
// measures as of its 2008 release): an orbit is taken for a row only where its
// separation at some time of these years lies within a factor of two of SAC's, so that a
// sub-pair of 0.01" or an astrometric orbit never stands for the wide pair an observer
// splits.
inline constexpr double kSourceEpochFirst = 1990.0;
inline constexpr double kSourceEpochLast = 2008.0;

// Which stars of a system a pair joins, each side as its capital letters in order: SAC's
// "ABxC" -> "AB" and "C", ORB6's "Aa,Ab" -> "A" and "A" (a sub-pair of A).
struct PairComponents {
  std::string primary, companion;
  bool known = false;  // false for forms that name no clear pair ("ABCD", "A'B'")
  bool SubPair() const { return known && primary == companion; }
};
PairComponents SacPairComponents(std::string_view components);
PairComponents Orb6PairComponents(std::string_view components);
// The same companion, and primaries that share a star ("AC" and "AB-C").
bool ComponentsMatch(const PairComponents& row, const PairComponents& orbit);

// A measure the SAC notes date: "2020 2.3 sec PA 344 deg", "In 2024; then sep 6.7'' ;
// PA 118 deg". Of several, the latest.
struct DatedMeasure {
  int year = 0;
  double separation = 0, positionAngle = 0;
};
std::optional<DatedMeasure> ParseDatedMeasure(std::string_view notes);

// The orbit stands within a factor of two of `separation` at some time of the source's
// years.
bool OrbitFitsSeparation(const OrbitElements& elements, double separation);

// Of the orbits that fit a row, the one to use: the best grade, then the latest
// reference, then the first in the file; nullptr for none.
const Orb6Orbit* PreferredOrbit(const std::vector<const Orb6Orbit*>& orbits);

}  // namespace vorna::datagen
