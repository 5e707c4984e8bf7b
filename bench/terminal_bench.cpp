// The terminal front end's work for one frame of the graphics screen: the Braille picture
// of a starry screen with labels at 160 x 50 cells, the whole update (composition and the
// changed cells' bytes), the update when nothing changed (what every idle poll costs),
// and the sixel image of a 160 x 50 terminal's 1280 x 960 pixels.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "platform/display.h"
#include "platform/graphics.h"
#include "platform/terminal/dot_picture.h"
#include "platform/terminal/terminal_image.h"
#include "platform/terminal/terminal_screen.h"

namespace {

// A few thousand one-pixel stars in the map's colours, and a hundred labels.
void DrawStarrySky() {
  vorna::DisplayState& display = vorna::Display();
  display.mode = vorna::DisplayMode::kGraphics;
  display.pixels.fill(0);
  display.drawnText.clear();
  std::uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1103515245u + 12345u; };
  for (int i = 0; i < 3000; ++i) display.Pixel(static_cast<int>(next() >> 8) % 640, static_cast<int>(next() >> 8) % 480) = 11;
  vorna::SetColor(10);
  for (int i = 0; i < 100; ++i) {
    vorna::OutTextXY(static_cast<int>(next() >> 8) % 600, static_cast<int>(next() >> 8) % 470, "alf");
  }
  ++display.revision;
}

void BM_ComposeBraille(benchmark::State& state) {
  DrawStarrySky();
  vorna::CellGrid grid;
  grid.Reset(160, 50);
  for (auto _ : state) {
    vorna::ComposeDotPicture(vorna::Display(), vorna::DotStyle::kBraille, grid);
    benchmark::DoNotOptimize(grid.cells.data());
  }
}
BENCHMARK(BM_ComposeBraille)->Unit(benchmark::kMillisecond);

void BM_UpdateChanged(benchmark::State& state) {
  DrawStarrySky();
  vorna::TerminalScreen screen;
  screen.Resize(vorna::TerminalSize{160, 50});
  std::string bytes;
  for (auto _ : state) {
    screen.Resize(vorna::TerminalSize{160, 50});  // everything written anew
    bytes.clear();
    screen.Update(vorna::Display(), vorna::TerminalMouse{}, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_UpdateChanged)->Unit(benchmark::kMillisecond);

void BM_UpdateUnchanged(benchmark::State& state) {
  DrawStarrySky();
  vorna::TerminalScreen screen;
  screen.Resize(vorna::TerminalSize{160, 50});
  std::string bytes;
  screen.Update(vorna::Display(), vorna::TerminalMouse{}, bytes);
  for (auto _ : state) {
    bytes.clear();
    screen.Update(vorna::Display(), vorna::TerminalMouse{}, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_UpdateUnchanged);

void BM_SixelImage(benchmark::State& state) {
  DrawStarrySky();
  const vorna::ImagePlan plan = vorna::PlanImage(vorna::TerminalSize{160, 50, 10, 20});
  std::string bytes;
  for (auto _ : state) {
    bytes.clear();
    vorna::AppendImage(vorna::ImageProtocol::kSixel, vorna::ScaledPicture(vorna::Display(), plan), plan, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SixelImage)->Unit(benchmark::kMillisecond);

}  // namespace
