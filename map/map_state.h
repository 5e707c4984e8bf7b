// The map's module records, kept between openings of the map.
#pragma once

#include <optional>

#include "map/map_files.h"
#include "map/star_zone_record.h"
#include "scope/orbit_ephemeris.h"

namespace vorna {

// The record every scan of a zone file reads into.
extern StarZoneRecord zoneRecordBuffer;
// The star under the target marker.
extern StarZoneRecord markedStar;
// The star of the last pick; the telescope view reads it.
extern StarZoneRecord pickedStar;
// The pair record of the last pick.
extern MapDoubleRecord pickedPair;
// The orbit of that pair, where new/orbits.dat gives one: the pick line and the
// telescope view show the pair where it stands by the clock.
extern std::optional<OrbitElements> pickedOrbit;

}  // namespace vorna
