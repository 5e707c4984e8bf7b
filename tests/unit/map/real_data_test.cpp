// The map against the committed data files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "catalogue/catalogue_file.h"
#include "map/map_files.h"
#include "map/map_state.h"
#include "map/sky_map.h"
#include "platform/record_file.h"

namespace vorna {
namespace {

class RealDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    const char* source = std::getenv("VORNA_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::filesystem::current_path(std::filesystem::path(source) / "data");
  }
  void TearDown() override { std::filesystem::current_path(previous_); }
  std::filesystem::path previous_;
};

TEST_F(RealDataTest, EveryCataloguePairIsFoundOnTheMapAndHasItsPairRecord) {
  std::set<std::int32_t> mapPairs;
  RecordFile doubles(MapDoubleRecord::kSize);
  doubles.Open(kMapDoublesFileName);
  std::array<std::uint8_t, MapDoubleRecord::kSize> bytes{};
  while (!doubles.Eof()) {
    doubles.Read(bytes.data());
    mapPairs.insert(Decode<MapDoubleRecord>(bytes.data()).hd);
  }
  doubles.Close();

  OpenCatalogue();
  const std::int32_t count = ReadCatalogueHeader();
  ASSERT_GT(count, 500);
  for (std::int32_t n = 1; n <= count; ++n) {
    const DoubleStarRecord pair = ReadNextCatalogueRecord();
    SCOPED_TRACE(pair.constellation + " " + pair.name + " HD " + std::to_string(pair.hd));
    ASSERT_TRUE(FindStarByHd(pair.hd));
    EXPECT_NE(zoneRecordBuffer.doubleFlag, 0);
    EXPECT_EQ(mapPairs.count(pair.hd), 1u);
  }
  CloseCatalogue();
}

}  // namespace
}  // namespace vorna
