#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/graphics.h"

namespace vorna {
namespace {

// A fixed spread of coordinates, some of them off the screen.
struct Spread {
  std::uint32_t seed = 2024;
  int Next(int low, int high) {
    seed = seed * 1103515245u + 12345u;
    return low + static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(high - low + 1));
  }
};

// One map-like redraw: clear by a full-screen bar, then 1,000 lines and 1,000 circles.
void BM_BarLinesAndCircles(benchmark::State& state) {
  InitGraph(kDriverVga, kModeVgaHi, "");
  for (auto _ : state) {
    Spread spread;
    SetFillStyle(kSolidFill, 0);
    Bar(0, 0, 639, 479);
    SetColor(2);
    for (int i = 0; i < 1000; ++i) {
      Line(spread.Next(-100, 740), spread.Next(-100, 580), spread.Next(-100, 740), spread.Next(-100, 580));
    }
    SetColor(1);
    for (int i = 0; i < 1000; ++i) Circle(spread.Next(0, 639), spread.Next(0, 479), spread.Next(3, 60));
  }
}
BENCHMARK(BM_BarLinesAndCircles)->Unit(benchmark::kMicrosecond);

void BM_FullScreenBar(benchmark::State& state) {
  InitGraph(kDriverVga, kModeVgaHi, "");
  SetFillStyle(kSolidFill, 4);
  for (auto _ : state) Bar(0, 0, 639, 479);
}
BENCHMARK(BM_FullScreenBar)->Unit(benchmark::kMicrosecond);

// The grid's worst case: circles about a pole far off the screen, and lines from it.
void BM_HugeCirclesAndLines(benchmark::State& state) {
  InitGraph(kDriverVga, kModeVgaHi, "");
  SetColor(1);
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      Circle(320, 2000000000, 2000000000 - 240 + i);
      Line(320, 2000000000, i * 6, 0);
    }
  }
}
BENCHMARK(BM_HugeCirclesAndLines)->Unit(benchmark::kMicrosecond);

void BM_FloodFillScreen(benchmark::State& state) {
  InitGraph(kDriverVga, kModeVgaHi, "");
  SetColor(3);
  Circle(320, 240, 200);
  int colour = 0;
  for (auto _ : state) {
    SetFillStyle(kSolidFill, 4 + (colour++ & 1));
    FloodFill(0, 0, 3);
  }
}
BENCHMARK(BM_FloodFillScreen)->Unit(benchmark::kMicrosecond);

// A map's labels of the whole sky: 6,000 stars' four-letter fields, most of them blank,
// a third with a number over them, a fifth at the place of an earlier star, a few
// across the edges; the screen cleared by a full-screen bar first.
void BM_MapLabels(benchmark::State& state) {
  InitGraph(kDriverVga, kModeVgaHi, "");
  for (auto _ : state) {
    Spread spread;
    SetFillStyle(kSolidFill, 0);
    Bar(0, 0, 639, 479);
    int x = 0, y = 0;
    for (int i = 0; i < 6000; ++i) {
      if (spread.Next(0, 4) != 0) {
        x = spread.Next(-20, 650);
        y = spread.Next(-10, 490);
      }
      SetColor(2);
      OutTextXY(x, y, spread.Next(0, 3) == 0 ? "alf " : "    ");
      if (spread.Next(0, 2) == 0) OutTextXY(x, y, "61");
    }
  }
}
BENCHMARK(BM_MapLabels)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorna
