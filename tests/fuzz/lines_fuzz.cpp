// The constellation line reader: any bytes as "new/lines.dat", drawn under any view the
// map can have.
#include <cstddef>
#include <cstdint>

#include "map/map_files.h"
#include "map/map_layers.h"
#include "tests/fuzz/fuzz_support.h"

using namespace vorna;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ResetProgram();
  fuzz::InputReader in(data, size);
  fuzz::Run([&] { fuzz::OpenMapView(in); });
  fuzz::WriteDataFile(kLinesFileName, in.Rest());
  fuzz::Run([] { DrawConstellationLines(); });
  return 0;
}
