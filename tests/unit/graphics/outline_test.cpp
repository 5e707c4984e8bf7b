#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "graphics_test_support.h"

namespace vorna {
namespace {

using OutlineTest = GraphicsTest;

constexpr int kCx = 320;
constexpr int kCy = 240;

// The outline's pixels as offsets from its centre.
std::set<Point> Offsets(int cx, int cy) {
  std::set<Point> offsets;
  for (const Point& p : LitPixels()) offsets.emplace(p.first - cx, p.second - cy);
  return offsets;
}

// Whether a 4-connected fill from the centre stays inside the outline's bounding box.
bool HoldsAFill(int xRadius, int yRadius) {
  SetFillStyle(kSolidFill, 2);
  FloodFill(kCx, kCy, 15);
  const bool held = GetPixel(kCx - xRadius - 1, kCy) == 0 && GetPixel(kCx, kCy - yRadius - 1) == 0 &&
                    GetPixel(kCx - xRadius - 1, kCy - yRadius - 1) == 0;
  return held;
}

TEST_F(OutlineTest, SmallCirclesAndEllipsesHaveTheseShapes) {
  Circle(4, 4, 3);
  Circle(12, 4, 0);
  Ellipse(20, 4, 0, 360, 4, 2);
  Ellipse(30, 6, 0, 360, 1, 5);
  EXPECT_EQ(Picture(0, 0, 33, 13), (std::vector<std::string>{
                                       ".................................",
                                       "...###........................#..",
                                       "..#...#...........#####......#.#.",
                                       ".#.....#.........#.....#.....#.#.",
                                       ".#.....#....#...#.......#....#.#.",
                                       ".#.....#.........#.....#.....#.#.",
                                       "..#...#...........#####......#.#.",
                                       "...###.......................#.#.",
                                       ".............................#.#.",
                                       ".............................#.#.",
                                       ".............................#.#.",
                                       "..............................#..",
                                       ".................................",
                                   }));
}

TEST_F(OutlineTest, CirclesAreSymmetricRoundAndClosed) {
  for (int r = 1; r <= 150; ++r) {
    SCOPED_TRACE(r);
    ClearDevice();
    Circle(kCx, kCy, r);
    const std::set<Point> points = Offsets(kCx, kCy);
    for (const auto& [x, y] : points) {
      ASSERT_TRUE(points.count({-x, y}) && points.count({x, -y}) && points.count({y, x}));
      ASSERT_LT(std::abs(std::hypot(x, y) - r), 0.75) << x << "," << y;
    }
    ASSERT_TRUE(points.count({r, 0}) && points.count({0, -r}));
    ASSERT_TRUE(HoldsAFill(r, r));
  }
}

TEST_F(OutlineTest, EllipsesAreSymmetricReachTheirRadiiAndAreClosed) {
  // Every small pair of radii, and thin ellipses (where rounding could open gaps) up to
  // the size of deep-sky symbols.
  std::vector<std::pair<int, int>> radii;
  for (int a = 1; a <= 16; ++a) {
    for (int b = 1; b <= 16; ++b) radii.emplace_back(a, b);
  }
  for (int a = 17; a <= 90; a += 3) {
    for (int b : {1, 2, 3, 5, 8, a / 2, a - 1}) {
      radii.emplace_back(a, b);
      radii.emplace_back(b, a);
    }
  }
  for (const auto& [a, b] : radii) {
    SCOPED_TRACE(::testing::Message() << a << " x " << b);
    ClearDevice();
    Ellipse(kCx, kCy, 0, 360, a, b);
    const std::set<Point> points = Offsets(kCx, kCy);
    for (const auto& [x, y] : points) {
      ASSERT_TRUE(points.count({-x, y}) && points.count({x, -y}));
      ASSERT_LE(std::abs(x), a);
      ASSERT_LE(std::abs(y), b);
    }
    ASSERT_TRUE(points.count({a, 0}) && points.count({0, b}));
    ASSERT_TRUE(HoldsAFill(a, b));
  }
}

TEST_F(OutlineTest, EllipseWithEqualRadiiIsTheCircle) {
  for (int r : {5, 37, 200}) {
    ClearDevice();
    Circle(kCx, kCy, r);
    const std::set<Point> circle = LitPixels();
    ClearDevice();
    Ellipse(kCx, kCy, 0, 360, r, r);
    EXPECT_EQ(LitPixels(), circle) << r;
  }
}

TEST_F(OutlineTest, FlatEllipsesAreLinesAndNegativeRadiiDrawNothing) {
  Ellipse(100, 100, 0, 360, 5, 0);
  Ellipse(200, 100, 0, 360, 0, 3);
  Circle(300, 100, -4);
  Ellipse(300, 200, 0, 360, -4, 4);
  std::set<Point> expected;
  for (int x = 95; x <= 105; ++x) expected.emplace(x, 100);
  for (int y = 97; y <= 103; ++y) expected.emplace(200, y);
  EXPECT_EQ(LitPixels(), expected);
}

TEST_F(OutlineTest, ArcsKeepThePointsBetweenTheirAnglesCounterClockwise) {
  Ellipse(kCx, kCy, 0, 90, 30, 20);
  const std::set<Point> quarter = Offsets(kCx, kCy);
  EXPECT_TRUE(quarter.count({30, 0}) && quarter.count({0, -20}));
  for (const auto& [x, y] : quarter) EXPECT_TRUE(x >= 0 && y <= 0) << x << "," << y;

  ClearDevice();
  Ellipse(kCx, kCy, 270, 450, 30, 20);  // the right half, across 0 degrees
  for (const auto& [x, y] : Offsets(kCx, kCy)) EXPECT_GE(x, 0) << x << "," << y;
  EXPECT_TRUE(GetPixel(kCx, kCy - 20) && GetPixel(kCx, kCy + 20) && !GetPixel(kCx - 30, kCy));
}

// An outline cut by the screen's edges shows exactly the part that a copy of it moved
// fully onto the screen has there.
TEST_F(OutlineTest, OutlinesCutByTheEdgesShowThePartsThatLieOnTheScreen) {
  struct Case {
    int cx, cy, xRadius, yRadius;
  };
  const Case cases[] = {
      {-150, 240, 200, 200}, {800, 240, 200, 100}, {320, -120, 150, 150},
      {320, 560, 250, 130},  {-90, -60, 120, 100}, {700, 520, 90, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cx << "," << c.cy);
    ClearDevice();
    Ellipse(c.cx, c.cy, 0, 360, c.xRadius, c.yRadius);
    const std::set<Point> cut = Offsets(c.cx, c.cy);
    ClearDevice();
    Ellipse(kCx, kCy, 0, 360, c.xRadius, c.yRadius);
    std::set<Point> expected;
    for (const Point& p : Offsets(kCx, kCy)) {
      if (OnScreen({c.cx + p.first, c.cy + p.second})) expected.insert(p);
    }
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(cut, expected);
  }
}

TEST_F(OutlineTest, HugeCirclesAreClippedWithoutWalkingTheirWholeOutline) {
  // The top of a circle two billion pixels across: a flat arc along row 240.
  Circle(kCx, kCy + 2000000000, 2000000000);
  std::set<Point> row;
  for (int x = 0; x < kGraphicsWidth; ++x) row.emplace(x, kCy);
  EXPECT_EQ(LitPixels(), row);

  // Its left side, seen from inside: a vertical arc along column 5.
  ClearDevice();
  Circle(INT_MAX - 100, 240, INT_MAX - 105);
  std::set<Point> column;
  for (int y = 0; y < kGraphicsHeight; ++y) column.emplace(5, y);
  EXPECT_EQ(LitPixels(), column);

  // Around the whole screen, and an ellipse with extreme everything: nothing shows.
  ClearDevice();
  Circle(kCx, kCy, INT_MAX);
  Ellipse(INT_MIN, INT_MAX, 0, 360, INT_MAX, INT_MAX);
  Ellipse(kCx, kCy, INT_MIN, INT_MAX, INT_MAX, 1000);
  EXPECT_TRUE(LitPixels().empty());
}

}  // namespace
}  // namespace vorna
