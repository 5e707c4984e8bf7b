// The star zone reader: any bytes as one of the 50 zone files (the others empty, so that
// the run is spent on it), under any view the map can have: the stars drawn, a star
// found by its HD number as the map opens on it, a pick at a point of the screen with its
// information line, and the grid and info corner of the view.
#include <cstddef>
#include <cstdint>

#include "map/map_layers.h"
#include "map/sky_map.h"
#include "tests/fuzz/fuzz_support.h"

using namespace vorna;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  for (int zone = 1; zone <= kZoneCount; ++zone) fuzz::KeepDataFile(ZoneFileName(zone), {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ResetProgram();
  fuzz::InputReader in(data, size);
  const int zone = in.Take<std::uint8_t>() % kZoneCount + 1;
  const auto hd = in.Take<std::int32_t>();
  const auto pickX = in.Take<std::int16_t>();
  const auto pickY = in.Take<std::int16_t>();
  fuzz::Run([&] { fuzz::OpenMapView(in); });
  fuzz::WriteDataFile(ZoneFileName(zone), in.Rest());
  fuzz::Run([&] {
    DrawGrid();
    DrawStarZones();
    DrawInfoCorner();
    PickStarAt(pickX, pickY);
    FindStarByHd(hd);
  });
  return 0;
}
