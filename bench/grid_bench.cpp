// The coordinate grid alone: one DrawGrid per iteration, in the rectangular map and in
// both polar maps with the pole on the screen.
#include <benchmark/benchmark.h>

#include "map/map_layers.h"
#include "map/map_view.h"
#include "platform/graphics.h"

namespace {

void DrawGridAt(benchmark::State& state, std::int32_t ra, std::int32_t dec, double scale) {
  vorna::InitGraph(vorna::kDriverVga, vorna::kModeVgaHi, "");
  vorna::mapView.screenMaxX = static_cast<std::int16_t>(vorna::GetMaxX());
  vorna::mapView.screenMaxY = static_cast<std::int16_t>(vorna::GetMaxY());
  vorna::mapView.centreRa = ra;
  vorna::mapView.centreDec = dec;
  vorna::mapView.scale = scale;
  for (auto _ : state) {
    vorna::ClearDevice();
    vorna::DrawGrid();
  }
}

void BM_GridRectangular(benchmark::State& state) { DrawGridAt(state, 8400000, -500000, 10.0); }
void BM_GridNorthPole(benchmark::State& state) { DrawGridAt(state, 0, 8000000, 10.0); }
void BM_GridSouthPole(benchmark::State& state) { DrawGridAt(state, 0, -8000000, 10.0); }
void BM_GridNorthWide(benchmark::State& state) { DrawGridAt(state, 0, 6000000, 2.0); }

BENCHMARK(BM_GridRectangular)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridNorthPole)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridSouthPole)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridNorthWide)->Unit(benchmark::kMicrosecond);

}  // namespace
