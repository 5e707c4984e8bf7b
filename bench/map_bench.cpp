// The sky map's full redraw with the real data files, against merely reading the zone
// files the same view needs. Run from anywhere: it works in the repository's data/.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "map/map_layers.h"
#include "map/map_state.h"
#include "map/map_view.h"
#include "map/projection.h"
#include "map/sky_map.h"
#include "platform/graphics.h"
#include "ui/record_scan.h"

namespace vorna {
namespace {

void EnterDataDirectory() {
  static bool done = false;
  if (done) return;
  const char* env = std::getenv("VORNA_DATA_DIR");
  std::filesystem::path dir = env != nullptr ? std::filesystem::path(env)
                                             : std::filesystem::path(__FILE__).parent_path().parent_path() / "data";
  std::filesystem::current_path(dir);
  done = true;
}

enum class View { kStart, kWidest, kNorthPole };

// The view as the map shows it: the start view of the main menu (HD 224677 at scale
// 10), the whole sky at once, and one centred on the north pole; at a limiting magnitude
// in hundredths (7.00 at the start, 9.00 the faintest, with the most labels).
void SetView(View view, std::int16_t limit = 700) {
  EnterDataDirectory();
  InitGraph(kDriverVga, kModeVgaHi, "");
  Map().mapView.screenMaxX = static_cast<std::int16_t>(GetMaxX());
  Map().mapView.screenMaxY = static_cast<std::int16_t>(GetMaxY());
  BuildMarkerSprite();
  BuildPointerSprite();
  FindStarByHd(224677);
  Map().markedStar = Map().zoneRecordBuffer;
  Map().mapView.centreRa = Map().zoneRecordBuffer.ra;
  Map().mapView.centreDec = Map().zoneRecordBuffer.dec;
  Map().mapView.scale = 10.0;
  Map().mapView.limitMag = limit;
  Map().mapView.labelThreshold = std::getenv("NOLAB") ? 2000 : 300;
  Map().mapView.showLines = Map().mapView.showDeepSky = Map().mapView.showDeepSkyLabels = true;
  Map().mapView.showStarLabels = Map().mapView.showInfo = true;
  if (view == View::kWidest) {
    Map().mapView.centreRa = 18000000;
    Map().mapView.centreDec = 0;
    Map().mapView.scale = 10.0 * 0.75 * 0.75 * 0.75 * 0.75 * 0.75 * 0.75 * 0.75 * 0.75 * 0.75;  // "-" nine times
  } else if (view == View::kNorthPole) {
    Map().mapView.centreRa = 0;
    Map().mapView.centreDec = 9000000;
  }
}

void BM_RedrawMap(benchmark::State& state) {
  SetView(static_cast<View>(state.range(0)), static_cast<std::int16_t>(state.range(1)));
  int zones = 0;
  for (int zone = 1; zone <= kZoneCount; ++zone) zones += ZoneInView(zone) ? 1 : 0;
  for (auto _ : state) RedrawMap();
  state.counters["zones"] = zones;
  CloseGraph();
}

// Only opening and reading every record of the zone files in view.
void BM_ReadZonesInView(benchmark::State& state) {
  SetView(static_cast<View>(state.range(0)));
  std::int64_t records = 0;
  for (auto _ : state) {
    records = 0;
    for (int zone = 1; zone <= kZoneCount; ++zone) {
      if (!ZoneInView(zone)) continue;
      RecordScan<StarZoneRecord> file(ZoneFileName(zone));
      while (file.Next(Map().zoneRecordBuffer)) ++records;
      file.Close();
    }
    benchmark::DoNotOptimize(Map().zoneRecordBuffer);
  }
  state.counters["records"] = static_cast<double>(records);
  CloseGraph();
}

// Only the projection of the stars of the zones in view, read beforehand.
void BM_ProjectStars(benchmark::State& state) {
  SetView(static_cast<View>(state.range(0)));
  std::vector<std::pair<std::int32_t, std::int32_t>> stars;
  for (int zone = 1; zone <= kZoneCount; ++zone) {
    if (!ZoneInView(zone)) continue;
    RecordScan<StarZoneRecord> file(ZoneFileName(zone));
    while (file.Next(Map().zoneRecordBuffer)) stars.emplace_back(Map().zoneRecordBuffer.ra, Map().zoneRecordBuffer.dec);
    file.Close();
  }
  for (auto _ : state) {
    const SkyProjection projection(Map().mapView);
    std::int64_t sum = 0;
    for (const auto& [ra, dec] : stars) {
      std::int64_t x = 0, y = 0;
      projection.ToScreen(ra, dec, x, y);
      sum += x + y;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["stars"] = static_cast<double>(stars.size());
  state.counters["per_star"] = benchmark::Counter(static_cast<double>(stars.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  CloseGraph();
}

BENCHMARK(BM_RedrawMap)
    ->ArgNames({"view", "limit"})
    ->ArgsProduct({{0, 1, 2}, {700, 900}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectStars)->ArgName("view")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadZonesInView)->ArgName("view")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorna
