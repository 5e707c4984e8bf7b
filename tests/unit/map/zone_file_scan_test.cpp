#include "map/zone_file_scan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "map/map_state.h"
#include "map_fixture.h"

namespace vorna {
namespace {

using testing::MapDataDirectory;
using testing::Star;

TEST(ZoneFileScan, ReadsEveryRecordInFileOrderAcrossBlocks) {
  MapDataDirectory data;
  for (int i = 0; i < 1300; ++i) data.AddStar(5, Star(i, -i, static_cast<std::int16_t>(i % 700), 1000 + i));
  data.Write();
  ZoneFileScan scan(5);
  int n = 0;
  while (scan.Next()) {
    ASSERT_EQ(zoneRecordBuffer.hd, 1000 + n);
    ASSERT_EQ(zoneRecordBuffer.dec, -n);
    ++n;
  }
  EXPECT_EQ(n, 1300);
  EXPECT_FALSE(scan.Next());

  // Without decoding on the way the magnitudes still come in order, and the buffer ends
  // on the last record.
  ZoneFileScan quick(5);
  zoneRecordBuffer = StarZoneRecord();
  n = 0;
  while (quick.NextUndecoded()) ASSERT_EQ(quick.Magnitude(), n++ % 700);
  EXPECT_EQ(n, 1300);
  EXPECT_EQ(zoneRecordBuffer.hd, 1000 + 1299);
  ZoneFileScan empty(6);
  EXPECT_FALSE(empty.Next());
}

TEST(ZoneFileScanDeathTest, ShortLastRecordIsAReadErrorAfterTheWholeOnes) {
  MapDataDirectory data;
  for (int i = 0; i < 3; ++i) data.AddStar(7, Star(i, i, 100, 500 + i));
  data.Write();
  { std::ofstream(ZoneFileName(7), std::ios::binary | std::ios::app).write("abc", 3); }
  EXPECT_EXIT(
      {
        ZoneFileScan scan(7);
        int n = 0;
        while (scan.Next()) ++n;
        std::exit(n == 3 ? 0 : 1);
      },
      ::testing::ExitedWithCode(100), "Runtime error 100 at read new/07.dat");
}

TEST(ZoneFileScanDeathTest, MissingZoneFileEndsTheProgram) {
  MapDataDirectory data;
  std::filesystem::remove(ZoneFileName(12));
  EXPECT_EXIT(ZoneFileScan{12}, ::testing::ExitedWithCode(2), "Runtime error 2 at open new/12.dat");
}

}  // namespace
}  // namespace vorna
