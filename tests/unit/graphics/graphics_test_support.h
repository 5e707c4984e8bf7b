// Helpers for looking at the graphics framebuffer in tests.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/graphics.h"

namespace vorna {

using Point = std::pair<long long, long long>;

// Every test starts on a fresh graphics screen.
class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override { InitGraph(kDriverVga, kModeVgaHi, ""); }
};

// The lit (non-black) pixels of the screen.
inline std::set<Point> LitPixels() {
  std::set<Point> lit;
  const auto& pixels = Display().pixels;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (pixels[i] != 0) lit.emplace(i % kGraphicsWidth, i / kGraphicsWidth);
  }
  return lit;
}

// The block of `width` x `height` pixels at (left, top): '#' lit, '.' black.
inline std::vector<std::string> Picture(int left, int top, int width, int height) {
  std::vector<std::string> rows;
  for (int y = top; y < top + height; ++y) {
    std::string row;
    for (int x = left; x < left + width; ++x) row += GetPixel(x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

inline bool OnScreen(const Point& p) {
  return p.first >= 0 && p.first < kGraphicsWidth && p.second >= 0 && p.second < kGraphicsHeight;
}

}  // namespace vorna
