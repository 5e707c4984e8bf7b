// The orbits of new/orbits.dat as the pick and the telescope view use them: the orbit of
// the pair that new/doubles.dat holds for a star, where the file gives one.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "map/map_files.h"
#include "scope/orbit_ephemeris.h"

namespace vorna {

// The largest separation new/doubles.dat can hold, arc-seconds (6553.5"). No orbit may
// carry its companion further: a(1 + e) stays within it, so that the telescope view gets
// no separation that the stored one could not be.
inline constexpr double kWidestOrbitSeparation =
    std::numeric_limits<decltype(MapDoubleRecord::separation)>::max() / 10.0;

// A record the ephemeris can work with: every element finite, a period and a semi-major
// axis above 0, 0 <= e < 1, a(1 + e) within kWidestOrbitSeparation, a grade from
// kBestOrbitGrade to kWorstOrbitGrade and a map-pair mark of 0 or kMapFlagSet.
bool IsValidOrbitRecord(const OrbitRecord& record);

OrbitElements ElementsOf(const OrbitRecord& record);

// Reads new/orbits.dat from its start until the first record of `hd` marked as the map's
// pair. Without the file no pair has an orbit. A short last record (error 100, as every
// record file reports it) or a record that is no valid orbit (error 100 too) met on the
// way ends the program with the run-time error.
std::optional<OrbitElements> FindPairOrbit(std::int32_t hd);

}  // namespace vorna
