#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "graphics_test_support.h"
#include "platform/cp852.h"

namespace vorna {
namespace {

using FillTest = GraphicsTest;

std::size_t CountColour(int colour) {
  std::size_t n = 0;
  for (std::uint8_t p : Display().pixels) n += p == colour;
  return n;
}

TEST_F(FillTest, BarFillsItsCornersAndEdgesInEitherOrderClipped) {
  SetFillStyle(kSolidFill, 3);
  Bar(5, 4, 2, 1);
  EXPECT_EQ(Picture(0, 0, 7, 6), (std::vector<std::string>{
                                     ".......",
                                     "..####.",
                                     "..####.",
                                     "..####.",
                                     "..####.",
                                     ".......",
                                 }));
  EXPECT_EQ(GetPixel(2, 1), 3);

  ClearDevice();
  Bar(-5, 470, 3, INT_MAX);  // the bottom left corner: 4 x 10 pixels
  EXPECT_EQ(CountColour(3), 40u);
  Bar(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  EXPECT_EQ(CountColour(3), Display().pixels.size());
  Bar(INT_MAX, 0, INT_MAX - 5, 479);  // wholly off the screen
  Bar(700, 10, 650, 20);

  SetFillStyle(kEmptyFill, 14);  // the empty pattern fills with black whatever the colour
  Bar(0, 0, 9, 9);
  EXPECT_EQ(CountColour(0), 100u);
}

TEST_F(FillTest, FloodFillDoesNotLeakThroughDiagonalSteps) {
  // A border made only of diagonal steps: a 4-connected fill must not pass it.
  SetColor(15);
  Line(0, 200, 200, 0);
  SetFillStyle(kSolidFill, 2);
  FloodFill(10, 10, 15);
  for (int y = 0; y < 230; ++y) {
    for (int x = 0; x < 230; ++x) {
      const int expected = x + y < 200 ? 2 : x + y == 200 ? 15 : 0;
      ASSERT_EQ(GetPixel(x, y), expected) << x << "," << y;
    }
  }
}

// The fill marks what it has done with its own number, which comes round after 65,535
// fills: the fills after that still fill all of their area, and only that.
TEST_F(FillTest, FloodFillsKeepWorkingWhenTheirNumberComesRound) {
  SetColor(15);
  Rectangle(0, 0, 4, 4);
  Rectangle(10, 0, 14, 4);
  for (int i = 0; i < 70000; ++i) {
    SetFillStyle(kSolidFill, 1 + i % 2);
    FloodFill(2, 2, 15);
    SetFillStyle(kSolidFill, 2 - i % 2);
    FloodFill(12, 2, 15);
    if (i >= 65530 && i <= 65540) {  // either side of the wrap: nine pixels of each colour
      ASSERT_EQ(GetPixel(2, 2), 1 + i % 2) << i;
      ASSERT_EQ(GetPixel(12, 2), 2 - i % 2) << i;
      ASSERT_EQ(CountColour(1), 9u) << i;
      ASSERT_EQ(CountColour(2), 9u) << i;
      ASSERT_EQ(CountColour(15), 32u) << i;
    }
  }
}

TEST_F(FillTest, FloodFillStopsAtTheBorderColourOnly) {
  SetColor(4);
  Rectangle(10, 10, 50, 50);
  SetColor(15);
  Line(11, 30, 49, 30);  // another colour inside: filled over
  PutPixel(30, 40, 7);
  SetFillStyle(kSolidFill, 2);
  FloodFill(20, 20, 4);
  EXPECT_EQ(GetPixel(30, 30), 2);
  EXPECT_EQ(GetPixel(20, 45), 2);
  EXPECT_EQ(GetPixel(30, 40), 2);
  EXPECT_EQ(GetPixel(10, 10), 4);
  EXPECT_EQ(GetPixel(5, 5), 0);
  EXPECT_EQ(CountColour(2), 39u * 39u);

  // Filling in the border colour itself, and again over a region already filled.
  SetFillStyle(kSolidFill, 4);
  FloodFill(20, 20, 4);
  EXPECT_EQ(CountColour(4), 41u * 41u);

  // The empty pattern fills with black.
  SetColor(1);
  Rectangle(100, 100, 110, 110);
  SetFillStyle(kSolidFill, 5);
  FloodFill(105, 105, 1);
  SetFillStyle(kEmptyFill, 5);
  FloodFill(105, 105, 1);
  EXPECT_EQ(CountColour(5), 0u);
}

TEST_F(FillTest, FloodFillWithoutABorderFillsTheScreenAndBadSeedsDoNothing) {
  SetColor(15);
  Circle(320, 240, 100);
  const std::uint64_t before = Display().revision;
  SetFillStyle(kSolidFill, 6);
  for (auto [x, y] : {std::pair{320, 140}, {-1, 240}, {640, 240}, {320, 480}, {INT_MIN, INT_MAX}}) {
    FloodFill(x, y, 15);  // on the border, or off the screen
  }
  EXPECT_EQ(Display().revision, before);
  EXPECT_EQ(CountColour(6), 0u);

  FloodFill(0, 0, 9);  // no pixel has the border colour
  EXPECT_EQ(CountColour(6), Display().pixels.size());
}

TEST_F(FillTest, PixelsOffTheScreenAreIgnoredAndReadAsBlack) {
  PutPixel(0, 0, 12);
  PutPixel(639, 479, 13);
  for (auto [x, y] : {std::pair{-1, 0}, {640, 0}, {0, -1}, {0, 480}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}}) {
    PutPixel(x, y, 9);
    EXPECT_EQ(GetPixel(x, y), 0);
  }
  EXPECT_EQ(GetPixel(0, 0), 12);
  EXPECT_EQ(GetPixel(639, 479), 13);
  EXPECT_EQ(LitPixels().size(), 2u);
}

TEST_F(FillTest, InitGraphClearsAndResetsTheDrawingStateAndCloseGraphLeaves) {
  SetColor(3);
  SetFillStyle(kEmptyFill, 0);
  PutPixel(5, 5, 4);
  CloseGraph();
  EXPECT_EQ(Display().mode, DisplayMode::kText);

  InitGraph(kDriverVga, kModeVgaHi, "");
  EXPECT_EQ(Display().mode, DisplayMode::kGraphics);
  EXPECT_TRUE(LitPixels().empty());
  EXPECT_EQ(GetColor(), 15);
  EXPECT_EQ(GetMaxX(), 639);
  EXPECT_EQ(GetMaxY(), 479);
  Bar(0, 0, 0, 0);
  EXPECT_EQ(GetPixel(0, 0), 15);

  const std::uint64_t before = Display().revision;
  Line(-10, -10, -20, -30);  // nothing on the screen: no change to show
  EXPECT_EQ(Display().revision, before);
  Line(0, 0, 10, 0);
  EXPECT_GT(Display().revision, before);
  ClearDevice();
  EXPECT_TRUE(LitPixels().empty());
}

// Whatever the arguments, drawing touches only the framebuffer: the text screen and the
// rest of the display model lie beside it and must come through unchanged.
TEST_F(FillTest, ExtremeArgumentsNeverWriteOutsideTheFramebuffer) {
  DisplayState& display = Display();
  display.Cell(1, 1).character = 'A';
  display.Cell(80, 25).character = 'Z';
  const auto cells = display.cells;
  const int pointer = display.pointerLevel;
  const int column = display.cursorColumn;

  const int values[] = {INT_MIN, INT_MIN + 1, -1000000, -1, 0, 1, 239, 320, 479, 480, 639, 640, 1000000,
                        INT_MAX - 1, INT_MAX};
  SetColor(15);
  SetFillStyle(kSolidFill, 7);
  ImageBuffer block;
  GetImage(0, 0, 31, 31, block);
  for (int a : values) {
    for (int b : values) {
      Line(a, b, b, a);
      Line(a, a, b, b);
      Rectangle(a, b, b == INT_MIN ? INT_MAX : -b, a);
      Circle(a, b, b);
      Ellipse(b, a, 0, 360, a, b);
      Bar(a, b, a, b);
      PutPixel(a, b, 9);
      PutImage(a, b, block, kXorPut);
      OutTextXY(a, b, "Zażółć 5°"_cp);
      EXPECT_EQ(ImageSize(a, b, b, a) == 0, std::abs(static_cast<long long>(a) - b) >= 480) << a << "," << b;
    }
  }
  FloodFill(320, 240, 15);
  EXPECT_EQ(std::memcmp(display.cells.data(), cells.data(), sizeof cells), 0);
  EXPECT_EQ(display.pointerLevel, pointer);
  EXPECT_EQ(display.cursorColumn, column);
}

}  // namespace
}  // namespace vorna
