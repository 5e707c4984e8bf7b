#include <gtest/gtest.h>

#include "map/map_files.h"
#include "map/map_layers.h"
#include "tests/unit/maplayers/map_layer_test_support.h"

namespace vorna::testing {
namespace {

using ExtremeScaleTest = MapLayerTest;

// At absurd scales positions run to the ends of the 64-bit range; every layer must still
// finish without overflowing (the sanitizer build checks) and draw only its own colours.
TEST_F(ExtremeScaleTest, LayersStayWithinRange) {
  WriteRecords(kLinesFileName, std::vector{ConstellationLineRecord{100, 8900000, 36000000 - 100, 8950000},
                                           ConstellationLineRecord{18000000, 0, 18000001, 1}});
  DeepSkyRecord object;
  object.kind = 3;
  object.size = 32767;
  object.ra = 1;
  object.dec = 8900001;
  WriteRecords(kDeepSkyFileName, std::vector{object});
  for (double scale : {1e18, 1e300}) {
    for (std::int32_t dec : {8900000, -8900000, 5000000, 0, 9000000}) {
      SCOPED_TRACE(::testing::Message() << dec << " at scale " << scale);
      ClearDevice();
      SetView(0, dec, scale);
      DrawGrid();
      DrawConstellationLines();
      DrawDeepSkyObjects();
      EXPECT_EQ(CountPixels(kBlack) + CountPixels(kBlue) + CountPixels(kGreen) + CountPixels(kCyan),
                kGraphicsWidth * kGraphicsHeight);
    }
  }
}

}  // namespace
}  // namespace vorna::testing
