// The window's smooth scaling of the screen's picture, per frame: the whole map at the
// fractional sizes of common full screens and of a small window, and the few cells a
// blink of the text cursor redraws.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/picture_scaler.h"

namespace {

void WholeFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  std::vector<std::uint32_t> picture(640 * 480);
  for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = (i * 2654435761u) & 0xFFFFFF;
  std::vector<std::uint32_t> window(static_cast<std::size_t>(width) * height);
  vorna::PictureScaler scaler;
  for (auto _ : state) {
    scaler.Scale(picture.data(), 640, 480, width, height, {0, 0, width, height}, window.data(), width);
    benchmark::DoNotOptimize(window.data());
  }
}
BENCHMARK(WholeFrame)->Args({1440, 1080})->Args({933, 700})->Args({400, 300})->Unit(benchmark::kMillisecond);

void CursorCell(benchmark::State& state) {
  std::vector<std::uint32_t> picture(640 * 400, 0xAAAAAA);
  std::vector<std::uint32_t> window(1728 * 1080);
  vorna::PictureScaler scaler;
  const vorna::PixelRect area = vorna::PictureScaler::TargetArea({80, 160, 8, 16}, 640, 400, 1728, 1080);
  for (auto _ : state) {
    scaler.Scale(picture.data(), 640, 400, 1728, 1080, area, window.data(), 1728);
    benchmark::DoNotOptimize(window.data());
  }
}
BENCHMARK(CursorCell)->Unit(benchmark::kMicrosecond);

}  // namespace
