// The projection of a whole drawing against the projection written out plainly, for
// every star of the delivered zone files.
#include "map/projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "map/map_state.h"
#include "map/map_view.h"
#include "map/star_zone_record.h"
#include "ui/record_scan.h"

namespace vorna {
namespace {

std::int64_t Round(double v) { return static_cast<std::int64_t>(std::round(v)); }

// The map as drawn on a 640 x 480 screen, written out plainly.
void Reference(const MapView& view, std::int32_t ra, std::int32_t dec, std::int64_t& x, std::int64_t& y) {
  const double cx = view.screenMaxX / 2.0, cy = view.screenMaxY / 2.0;
  if (InEquatorialBand(view.centreDec)) {
    y = Round(cy - (static_cast<double>(dec) - view.centreDec) / 100'000 * view.scale);
    const double halfWidth = view.screenMaxX * 100'000 / 2.0 / view.scale;
    double shifted = ra;
    if (view.centreRa - halfWidth < 0.0) {
      if (ra > view.centreRa + halfWidth) shifted -= 36'000'000.0;
    } else if (view.centreRa + halfWidth > 36'000'000.0) {
      if (ra < view.centreRa - halfWidth) shifted += 36'000'000.0;
    }
    x = Round(cx - (shifted - view.centreRa) / 100'000 * view.scale);
    return;
  }
  const double angle = (static_cast<double>(view.centreRa) - ra) / 100'000 * (3.14159265358979323846 / 180.0);
  const double r = dec > 0 ? (9'000'000.0 - dec) / 100'000 : (dec + 9'000'000.0) / 100'000;
  x = Round(cx + r * std::sin(angle) * view.scale);
  if (dec > 0) {
    y = Round(cy - (9'000'000.0 - view.centreDec) / 100'000 * view.scale + r * std::cos(angle) * view.scale);
  } else {
    y = view.screenMaxY - Round(cy - (view.centreDec + 9'000'000.0) / 100'000 * view.scale + r * std::cos(angle) * view.scale);
  }
}

struct Star {
  std::int32_t ra, dec;
};

std::vector<Star> DeliveredStars() {
  const char* source = std::getenv("VORNA_SOURCE_DIR");
  if (source == nullptr) return {};
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(source) / "data");
  std::vector<Star> stars;
  for (int zone = 1; zone <= kZoneCount; ++zone) {
    RecordScan<StarZoneRecord> file(ZoneFileName(zone));
    StarZoneRecord record;
    while (file.Next(record)) stars.push_back({record.ra, record.dec});
    file.Close();
  }
  std::filesystem::current_path(previous);
  return stars;
}

struct ViewCase {
  std::int32_t ra, dec;
  double scale;
};

TEST(SkyProjection, EveryDeliveredStarLandsOnThePixelOfThePlainFormula) {
  const std::vector<Star> stars = DeliveredStars();
  ASSERT_GT(stars.size(), 80'000u);
  // Both poles and the polar caps off centre, the rectangular map across RA 0 and at
  // the widest, at the scales the map steps through.
  const ViewCase views[] = {
      {0, 9'000'000, 10.0},          {18'000'000, 9'000'000, 10.0 * 0.75 * 0.75},
      {6'543'210, 5'012'345, 10.0},  {1'234'567, -6'500'000, 10.0 * 4 / 3 * 4 / 3 * 4 / 3},
      {27'000'000, -9'000'000, 0.75}, {35'900'000, 4'100'000, 133.3},
      {100'000, 0, 10.0},            {18'000'000, 0, 10.0 * 0.75 * 0.75 * 0.75 * 0.75 * 0.75 * 0.75 * 0.75 * 0.75 * 0.75},
      {35'950'000, -3'000'000, 42.0},
  };
  for (const ViewCase& v : views) {
    MapView& view = Map().mapView;
    view.screenMaxX = 639;
    view.screenMaxY = 479;
    view.centreRa = v.ra;
    view.centreDec = v.dec;
    view.scale = v.scale;
    SkyProjection projection(view);
    projection.KeepTo(-48.0, -16.0, 655.0, 495.0);
    std::size_t passedOver = 0;
    for (const Star& star : stars) {
      std::int64_t x = 0, y = 0, wantX = 0, wantY = 0;
      projection.ToScreen(star.ra, star.dec, x, y);
      Reference(view, star.ra, star.dec, wantX, wantY);
      ASSERT_EQ(x, wantX) << v.ra << " " << v.dec << " " << v.scale << ": " << star.ra << " " << star.dec;
      ASSERT_EQ(y, wantY) << v.ra << " " << v.dec << " " << v.scale << ": " << star.ra << " " << star.dec;
      // A ring passed over holds nothing of the rectangle.
      if (projection.Misses(star.dec)) {
        ++passedOver;
        ASSERT_TRUE(x < -48 || x > 655 || y < -16 || y > 495) << star.ra << " " << star.dec;
      }
    }
    if (!InEquatorialBand(v.dec) && v.scale >= 10.0) {
      EXPECT_GT(passedOver, 0u) << v.ra << " " << v.dec;
    }
  }
}

}  // namespace
}  // namespace vorna
