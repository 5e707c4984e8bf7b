#include "map/map_state.h"

#include "map/map_view.h"

namespace vorna {

MapView mapView;
StarZoneRecord zoneRecordBuffer;
StarZoneRecord markedStar;
StarZoneRecord pickedStar;
MapDoubleRecord pickedPair;
std::optional<OrbitElements> pickedOrbit;

}  // namespace vorna
