#include "map/star_name.h"

#include <gtest/gtest.h>

namespace vorna {
namespace {

TEST(StarName, BayerLetterElseFlamsteedNumberElseNothing) {
  struct Case {
    const char* bayer;
    int flamsteed;
    std::string name;
  };
  const Case cases[] = {
      {"alf ", 0, "alf  Cyg"},
      {"alf1", 61, "alf1 Cyg"},  // a letter wins over the number
      {"A   ", 0, "A    Cyg"},   // 'A' (65) and 'z' (122) are the limits
      {"z   ", 0, "z    Cyg"},
      {"{   ", 61, "61 Cyg"},    // 123: not a letter
      {"@   ", 61, "61 Cyg"},    // 64
      {"    ", 61, "61 Cyg"},
      {"\xA5   ", 5, "5 Cyg"},   // a code page letter above 'z' does not count
      {"    ", 0, ""},
  };
  for (const Case& c : cases) {
    StarZoneRecord star;
    std::copy(c.bayer, c.bayer + 4, star.bayer.begin());
    star.constellation = {'C', 'y', 'g'};
    star.flamsteed = static_cast<std::uint8_t>(c.flamsteed);
    EXPECT_EQ(StarName(star), c.name) << c.bayer;
  }
}

}  // namespace
}  // namespace vorna
