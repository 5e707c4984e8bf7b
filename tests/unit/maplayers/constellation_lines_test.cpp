#include <gtest/gtest.h>

#include "map/map_files.h"
#include "map/map_layers.h"
#include "tests/unit/maplayers/map_layer_test_support.h"

namespace vorna::testing {
namespace {

using ConstellationLinesTest = MapLayerTest;

ConstellationLineRecord Segment(std::int32_t ra1, std::int32_t dec1, std::int32_t ra2, std::int32_t dec2) {
  return {ra1, dec1, ra2, dec2};
}

// A segment is drawn whole when both ends lie strictly inside the screen enlarged by half
// its size on every side (-320 < x < 959, -240 < y < 719), and not at all otherwise.
TEST_F(ConstellationLinesTest, BothEndsMustLieInsideTheEnlargedScreen) {
  struct Case {
    const char* what;
    int x1, y1, x2, y2;
    int greenPixels;
  };
  const Case cases[] = {
      {"centre to 700 pixels right of it", 320, 240, 1020, 240, 0},
      {"just inside the box, clipped at both edges", -319, 100, 958, 100, 640},
      {"left end on the box's edge", -320, 100, 958, 100, 0},
      {"right end on the box's edge", -319, 100, 959, 100, 0},
      {"vertical, just inside", 100, -239, 100, 718, 480},
      {"top end on the box's edge", 100, -240, 100, 718, 0},
      {"bottom end on the box's edge", 100, -239, 100, 719, 0},
      {"both ends inside the box, off the screen", 700, 240, 900, 240, 0},
      {"on the screen", 10, 20, 29, 20, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearDevice();
    WriteRecords(kLinesFileName,
                 std::vector{Segment(RaAtColumn(c.x1), DecAtRow(c.y1), RaAtColumn(c.x2), DecAtRow(c.y2))});
    DrawConstellationLines();
    EXPECT_EQ(CountPixels(kGreen), c.greenPixels);
    EXPECT_EQ(CountPixels(kGreen) + CountPixels(kBlack), kGraphicsWidth * kGraphicsHeight);
  }
}

// With the centre at RA 0 the view reaches RA 31.95 degrees on the left; an end beyond
// that is taken a full circle round and lands far off the right side.
TEST_F(ConstellationLinesTest, SegmentAcrossTheOtherEdgeOfAViewOverRaZeroIsLeftOut) {
  SetView(0, 0, 10.0);
  WriteRecords(kLinesFileName, std::vector{Segment(3000000, 0, 3100000, 0), Segment(3000000, 100000, 3300000, 100000)});
  DrawConstellationLines();
  EXPECT_EQ(CountPixels(kGreen), 11);  // x = 20 down to 10 on row 240
  EXPECT_EQ(Pixel(10, 240), kGreen);
  EXPECT_EQ(Pixel(15, 230), kBlack);
}

// A made-up figure: four segments on the screen, one running off the right and one off
// the top edge (clipped), and one whose far end lies outside the box (left out).
TEST_F(ConstellationLinesTest, FigureSnapshot) {
  SetView(8400000, 200000, 10.0);
  const std::int32_t a[] = {10000000, 1500000}, b[] = {7000000, 1200000}, c[] = {8000000, -500000},
                     d[] = {9500000, -1000000}, offRight[] = {4500000, -2000000}, outside[] = {15000000, 1500000};
  WriteRecords(kLinesFileName, std::vector{
                                   Segment(a[0], a[1], b[0], b[1]),
                                   Segment(b[0], b[1], c[0], c[1]),
                                   Segment(c[0], c[1], d[0], d[1]),
                                   Segment(d[0], d[1], a[0], a[1]),
                                   Segment(c[0], c[1], offRight[0], offRight[1]),
                                   Segment(8400000, 200000, 8400000, 3000000),
                                   Segment(a[0], a[1], outside[0], outside[1]),
                               });
  DrawConstellationLines();
  EXPECT_TRUE(FramebufferMatches("tests/unit/maplayers/expected/constellation-lines.png"));
  int rightEdge = 0;  // where the segment towards (710, 460) leaves
  for (int y = 310; y <= 460; ++y) rightEdge += Pixel(639, y) == kGreen;
  EXPECT_EQ(rightEdge, 1);
  EXPECT_EQ(Pixel(320, 0), kGreen);
  EXPECT_EQ(Pixel(100, 110), kBlack);  // on the way to the left-out end
}

// At 10 pixels a unit these ends lie about 2^32 pixels left of the screen, where 32-bit
// positions would wrap them onto it.
TEST_F(ConstellationLinesTest, EndsBeyondThirtyTwoBitsAreNotWrappedOntoTheScreen) {
  SetView(18000000, 0, 1e6);
  WriteRecords(kLinesFileName, std::vector{Segment(18000000 + 429496718, 0, 18000000 + 429496700, 0)});
  DrawConstellationLines();
  EXPECT_EQ(CountPixels(kGreen), 0);
}

TEST_F(ConstellationLinesTest, MissingFileOrShortLastRecordEndsWithRunTimeError) {
  EXPECT_EXIT(DrawConstellationLines(), ::testing::ExitedWithCode(2), "Runtime error 2 at open new/lines.dat");
  WriteRecords(kLinesFileName, std::vector<ConstellationLineRecord>(300));
  std::FILE* file = std::fopen(kLinesFileName, "ab");
  std::fputc(0, file);
  std::fclose(file);
  EXPECT_EXIT(DrawConstellationLines(), ::testing::ExitedWithCode(100), "Runtime error 100 at read new/lines.dat");
}

}  // namespace
}  // namespace vorna::testing
