#include "map_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/keys.h"
#include "tests/support/record_files.h"

namespace vorna::testing {

StarZoneRecord Star(std::int32_t ra, std::int32_t dec, std::int16_t magnitude, std::int32_t hd,
                    std::uint8_t doubleFlag, const char* bayer, std::uint8_t flamsteed, const char* constellation) {
  StarZoneRecord s;
  s.ra = ra;
  s.dec = dec;
  s.magnitude = magnitude;
  s.hd = hd;
  s.doubleFlag = doubleFlag;
  s.flamsteed = flamsteed;
  for (std::size_t i = 0; i < 4 && bayer[i] != '\0'; ++i) s.bayer[i] = bayer[i];
  for (std::size_t i = 0; i < 3 && constellation[i] != '\0'; ++i) s.constellation[i] = constellation[i];
  return s;
}

MapDataDirectory::MapDataDirectory() : zones_(kZoneCount + 1) {
  std::filesystem::create_directory(dir_.Path() / "new");
  dir_.Enter();
  Write();
}

void MapDataDirectory::AddStar(int zone, const StarZoneRecord& star) { zones_[static_cast<std::size_t>(zone)].push_back(star); }
void MapDataDirectory::AddPair(const MapDoubleRecord& pair) { pairs_.push_back(pair); }

void MapDataDirectory::Write() {
  bool written = true;
  for (int zone = 1; zone <= kZoneCount; ++zone) {
    written &= WriteRecords(dir_ / ZoneFileName(zone), zones_[static_cast<std::size_t>(zone)]);
  }
  written &= WriteRecords(dir_ / kMapDoublesFileName, pairs_);
  written &= WriteRecords(dir_ / kLinesFileName, std::vector<ConstellationLineRecord>{});
  written &= WriteRecords(dir_ / kDeepSkyFileName, std::vector<DeepSkyRecord>{});
  EXPECT_TRUE(written) << "cannot write the map's files in " << dir_.Path();
}

MapInput::MapInput(std::deque<InputEvent> played) {
  events = std::move(played);
  reactPolls = 1;
  onNoInput = [this](std::deque<std::uint8_t>& keys, bool) {
    ++extraEscapes;
    keys.push_back(kKeyEsc);
  };
}

}  // namespace vorna::testing
