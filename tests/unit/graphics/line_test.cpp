#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>

#include "graphics_test_support.h"

namespace vorna {
namespace {

// Bresenham's line as a textbook writes it, on an unbounded plane: walked from the left
// end (flat lines) or the top end (steep lines), stepping the minor axis when the error
// term is greater than zero. A steep line is the flat one with x and y exchanged.
std::set<Point> ReferenceLine(long long x1, long long y1, long long x2, long long y2) {
  const bool steep = std::llabs(y2 - y1) > std::llabs(x2 - x1);
  if (steep) {
    std::swap(x1, y1);
    std::swap(x2, y2);
  }
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const long long dx = x2 - x1;
  const long long dy = std::llabs(y2 - y1);
  const long long step = y2 >= y1 ? 1 : -1;
  std::set<Point> points;
  long long error = 2 * dy - dx;
  for (long long x = x1, y = y1; x <= x2; ++x) {
    points.emplace(steep ? Point{y, x} : Point{x, y});
    if (error > 0) {
      y += step;
      error -= 2 * dx;
    }
    error += 2 * dy;
  }
  return points;
}

std::set<Point> VisiblePart(const std::set<Point>& points) {
  std::set<Point> visible;
  for (const Point& p : points) {
    if (OnScreen(p)) visible.insert(p);
  }
  return visible;
}

struct Segment {
  int x1, y1, x2, y2;
};

using LineTest = GraphicsTest;

TEST_F(LineTest, OnScreenLinesAreBresenhamsWithBothEndsWhicheverWayTheyRun) {
  const Segment cases[] = {
      {10, 10, 10, 10},  {10, 10, 20, 10},  {10, 10, 10, 20},  {10, 10, 20, 20}, {20, 10, 10, 20},
      {10, 10, 14, 11},  {10, 10, 11, 14},  {100, 50, 3, 17},  {3, 70, 97, 2},   {50, 50, 40, 90},
      {0, 0, 639, 479},  {639, 0, 0, 479},  {0, 240, 639, 241}, {320, 0, 321, 479},
  };
  for (const Segment& s : cases) {
    SCOPED_TRACE(::testing::Message() << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2);
    ClearDevice();
    Line(s.x1, s.y1, s.x2, s.y2);
    const std::set<Point> forward = LitPixels();
    EXPECT_EQ(forward, ReferenceLine(s.x1, s.y1, s.x2, s.y2));
    EXPECT_TRUE(forward.count({s.x1, s.y1}) && forward.count({s.x2, s.y2}));
    EXPECT_EQ(forward.size(), static_cast<std::size_t>(std::max(std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1)) + 1));
    ClearDevice();
    Line(s.x2, s.y2, s.x1, s.y1);
    EXPECT_EQ(LitPixels(), forward);
  }
}

TEST_F(LineTest, HalfwayStepsRoundBackTowardsTheStart) {
  Line(1, 1, 5, 2);
  Line(1, 4, 5, 3);
  Line(5, 6, 1, 7);
  EXPECT_EQ(Picture(0, 0, 7, 8), (std::vector<std::string>{
                                     ".......",
                                     ".###...",
                                     "....##.",
                                     "....##.",
                                     ".###...",
                                     ".......",
                                     "....##.",
                                     ".###...",
                                 }));
}

TEST_F(LineTest, LinesReachingPastTheEdgesLightWhatTheWholeLineWouldLight) {
  // A fixed spread of lines with ends up to a few thousand pixels outside the screen.
  std::uint32_t seed = 12345;
  auto next = [&seed](int low, int high) {
    seed = static_cast<std::uint32_t>((std::uint64_t{seed} * 1103515245u + 12345u) & 0xFFFFFFFFu);
    return low + static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(high - low + 1));
  };
  for (int i = 0; i < 150; ++i) {
    const Segment s{next(-3000, 3600), next(-3000, 3500), next(-3000, 3600), next(-3000, 3500)};
    ClearDevice();
    Line(s.x1, s.y1, s.x2, s.y2);
    ASSERT_EQ(LitPixels(), VisiblePart(ReferenceLine(s.x1, s.y1, s.x2, s.y2)))
        << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2;
  }
}

TEST_F(LineTest, LinesAcrossTheWholeIntRangeAreClippedExactly) {
  Line(-2000000000, -2000000000, 2000000000, 2000000000);
  std::set<Point> diagonal;
  for (int i = 0; i < kGraphicsHeight; ++i) diagonal.emplace(i, i);
  EXPECT_EQ(LitPixels(), diagonal);

  ClearDevice();
  Line(INT_MIN, 240, INT_MAX, 240);
  Line(7, INT_MAX, 7, INT_MIN);
  EXPECT_EQ(LitPixels().size(), static_cast<std::size_t>(kGraphicsWidth + kGraphicsHeight - 1));

  // Long slanted lines: one pixel per column (flat) or row (steep), each within half a
  // pixel of the exact line.
  const Segment slanted[] = {
      {-2000000000, -1000000000, 2000000000, 1000000241},
      {INT_MAX, -5, INT_MIN, 400},
      {-1000000000, INT_MIN, 1000000321, INT_MAX},
  };
  for (const Segment& s : slanted) {
    SCOPED_TRACE(::testing::Message() << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2);
    ClearDevice();
    Line(s.x1, s.y1, s.x2, s.y2);
    const std::set<Point> lit = LitPixels();
    const __int128 dx = static_cast<__int128>(s.x2) - s.x1;
    const __int128 dy = static_cast<__int128>(s.y2) - s.y1;
    const bool flat = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    std::set<long long> steps;
    for (const Point& p : lit) {
      // Distance from the exact line along the minor axis, times the major extent.
      __int128 off = (p.second - s.y1) * dx - (p.first - s.x1) * dy;
      if (off < 0) off = -off;
      const __int128 major = flat ? (dx < 0 ? -dx : dx) : (dy < 0 ? -dy : dy);
      EXPECT_LE(2 * off, major) << p.first << "," << p.second;
      steps.insert(flat ? p.first : p.second);
    }
    EXPECT_FALSE(lit.empty());
    EXPECT_EQ(steps.size(), lit.size());
  }
}

TEST_F(LineTest, RectangleIsTheOutlineOnly) {
  Rectangle(5, 4, 1, 1);
  EXPECT_EQ(Picture(0, 0, 7, 6), (std::vector<std::string>{
                                     ".......",
                                     ".#####.",
                                     ".#...#.",
                                     ".#...#.",
                                     ".#####.",
                                     ".......",
                                 }));
  ClearDevice();
  Rectangle(-10, -10, kGraphicsWidth + 10, 100);  // only the bottom edge shows
  EXPECT_EQ(LitPixels().size(), static_cast<std::size_t>(kGraphicsWidth));
}

}  // namespace
}  // namespace vorna
