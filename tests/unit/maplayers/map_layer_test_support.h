// What the map layer tests share: a scratch working directory with the map's files and
// a view set up as the map opens it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "map/map_files.h"
#include "map/map_view.h"
#include "platform/colours.h"
#include "platform/display.h"
#include "platform/graphics.h"
#include "tests/support/framebuffer_snapshot.h"

namespace vorna::testing {

class MapLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    directory_ = std::filesystem::temp_directory_path() /
                 ("vorna-maplayers-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(directory_ / "new");
    std::filesystem::current_path(directory_);
    InitGraph(kDriverVga, kModeVgaHi, "");
    ClearDevice();
    mapView.screenMaxX = static_cast<std::int16_t>(GetMaxX());
    mapView.screenMaxY = static_cast<std::int16_t>(GetMaxY());
    SetView(18000000, 0, 10.0);
    mapView.showDeepSkyLabels = true;
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(directory_);
  }

  static void SetView(std::int32_t ra, std::int32_t dec, double scale) {
    mapView.centreRa = ra;
    mapView.centreDec = dec;
    mapView.scale = scale;
  }

  template <typename Record>
  static void WriteRecords(const std::string& path, const std::vector<Record>& records) {
    std::vector<std::uint8_t> bytes(records.size() * Record::kSize);
    for (std::size_t i = 0; i < records.size(); ++i) Encode(records[i], bytes.data() + i * Record::kSize);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }

  // In the rectangular view the sky position that projects exactly onto pixel (x, y).
  static std::int32_t RaAtColumn(double x) {
    return static_cast<std::int32_t>(mapView.centreRa - (x - mapView.screenMaxX / 2.0) / mapView.scale * 100000);
  }
  static std::int32_t DecAtRow(double y) {
    return static_cast<std::int32_t>(mapView.centreDec - (y - mapView.screenMaxY / 2.0) / mapView.scale * 100000);
  }

  static int Pixel(int x, int y) { return Display().Pixel(x, y); }

 private:
  std::filesystem::path previous_;
  std::filesystem::path directory_;
};

}  // namespace vorna::testing
