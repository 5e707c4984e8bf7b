// The stars of the 50 zone files, drawn as cyan discs sized by how much brighter each is
// than the limit; and the map's two small exclusive-or images, the target marker and
// the mouse pointer.
#include <array>
#include <cstdint>
#include <string_view>

#include "map/map_layers.h"
#include "map/map_state.h"
#include "map/map_view.h"
#include "map/projection.h"
#include "platform/colours.h"
#include "platform/graphics.h"
#include "records/sky_units.h"
#include "ui/format.h"
#include "ui/record_scan.h"

namespace vorna {

namespace {

constexpr int kSpriteSize = 16;

// One disc class: the half-width of each row from the top row down, and the columns of
// a double's dashes.
struct DiscClass {
  int rows;
  std::array<int, 13> halfWidths;
  int dashNear, dashFar;
};

// By d = limit - magnitude: 1..99, 100..199, ..., 800 and more.
constexpr std::array<DiscClass, 9> kDiscClasses = {{
    {1, {0}, 2, 3},
    {3, {0, 1, 0}, 3, 4},
    {3, {1, 1, 1}, 3, 4},
    {5, {0, 1, 2, 1, 0}, 4, 5},
    {5, {1, 2, 2, 2, 1}, 4, 5},
    {7, {1, 2, 3, 3, 3, 2, 1}, 5, 6},
    {9, {1, 3, 3, 4, 4, 4, 3, 3, 1}, 6, 7},
    {11, {1, 3, 4, 4, 5, 5, 5, 4, 4, 3, 1}, 7, 8},
    {13, {2, 4, 5, 5, 6, 6, 6, 6, 6, 5, 5, 4, 2}, 8, 9},
}};

std::size_t DiscClassIndex(int d) {
  const int index = d < 100 ? 0 : d / 100;
  return static_cast<std::size_t>(index > 8 ? 8 : index);
}

// Each class's pixels as offsets from the star, row by row from the top: a disc of any
// class is then one loop, whose end a processor mispredicts once rather than at every row.
struct DiscPixels {
  int count = 0;
  std::array<std::array<std::int8_t, 2>, 13 * 13> offsets{};
};
constexpr std::array<DiscPixels, kDiscClasses.size()> kDiscPixels = [] {
  std::array<DiscPixels, kDiscClasses.size()> all{};
  for (std::size_t c = 0; c < kDiscClasses.size(); ++c) {
    const DiscClass& disc = kDiscClasses[c];
    for (int row = 0; row < disc.rows; ++row) {
      const int w = disc.halfWidths[static_cast<std::size_t>(row)];
      for (int dx = -w; dx <= w; ++dx) {
        all[c].offsets[static_cast<std::size_t>(all[c].count++)] = {static_cast<std::int8_t>(dx),
                                                                   static_cast<std::int8_t>(row - disc.rows / 2)};
      }
    }
  }
  return all;
}();

// The label's distance to the right of the star; its classes end at 100, 300, 500, ...
int LabelOffset(int d) {
  if (d <= 100) return 2;
  if (d <= 300) return 3;
  if (d <= 500) return 4;
  if (d <= 600) return 5;
  if (d <= 700) return 6;
  if (d <= 800) return 7;
  return 8;
}

// Farther than a disc (6 pixels), a dash (9) or a label (from 2 to 40 pixels right of
// the star, 3 rows up and 4 down) reaches: this many pixels left of the screen, or past
// any other edge.
constexpr int kFarLeft = 48, kFarElsewhere = 16;
bool FarOffScreen(std::int64_t x, std::int64_t y) {
  return x < -kFarLeft || x > Map().mapView.screenMaxX + kFarElsewhere || y < -kFarElsewhere ||
         y > Map().mapView.screenMaxY + kFarElsewhere;
}

// The arrow of the marker: filled columns [first, last] of each row.
constexpr std::array<std::array<int, 2>, kSpriteSize> kMarkerRows = {{
    {6, 6}, {5, 7}, {5, 7}, {4, 8}, {3, 9}, {3, 9}, {2, 10}, {1, 11},
    {0, 12}, {4, 8}, {4, 8}, {4, 8}, {4, 8}, {4, 8}, {4, 8}, {4, 8},
}};

// The pointer's ring with its four ticks, as the red pixels of each row.
constexpr std::array<std::string_view, kSpriteSize> kPointerRows = {
    "................", "......#####.....", "....##..#..##...", "...#....#....#..",
    "..#.....#.....#.", "..#...........#.", ".#.............#", ".#.............#",
    ".####.......####", ".#.............#", ".#.............#", "..#...........#.",
    "..#.....#.....#.", "...#....#....#..", "....##..#..##...", "......#####.....",
};

void CaptureSprite(ImageBuffer& sprite) {
  sprite.assign(ImageSize(0, 0, kSpriteSize - 1, kSpriteSize - 1), 0);
  GetImage(0, 0, kSpriteSize - 1, kSpriteSize - 1, sprite);
}

}  // namespace

bool ZoneInView(int zone) {
  const int w = Map().mapView.screenMaxX;
  const int h = Map().mapView.screenMaxY;
  const ZoneBounds b = ZoneBoundsOf(zone);
  const std::int32_t raLo = sky::Degrees(b.raLo), raHi = sky::Degrees(b.raHi);
  const std::int32_t decLo = sky::Degrees(b.decLo), decHi = sky::Degrees(b.decHi);
  auto inside = [&](std::int32_t ra, std::int32_t dec) { return raLo < ra && ra < raHi && decLo < dec && dec < decHi; };

  for (std::int32_t ra : {raLo, raHi}) {
    for (std::int32_t dec : {decLo, decHi}) {
      std::int64_t x = 0, y = 0;
      SkyToScreen(ra, dec, x, y);
      if (0 < x && x < w && 0 < y && y < h) return true;
    }
  }
  if (inside(Map().mapView.centreRa, Map().mapView.centreDec)) return true;
  for (int sx : {0, w}) {
    for (int sy : {0, h}) {
      std::int32_t ra = 0, dec = 0;
      ScreenToSky(static_cast<std::int16_t>(sx), static_cast<std::int16_t>(sy), ra, dec);
      if (inside(ra, dec)) return true;
    }
  }
  return false;
}

namespace {

// The disc and its double's dashes, for d = limit - magnitude; inlined into the zones' scan.
[[gnu::always_inline]] inline void DrawDisc(const MapView& view, std::int16_t x, std::int16_t y, int d, bool isDouble) {
  if (0 <= x && x <= view.screenMaxX && 0 <= y && y <= view.screenMaxY) SetColor(kCyan);
  const std::size_t index = DiscClassIndex(d);
  const DiscPixels& pixels = kDiscPixels[index];
  for (int i = 0; i < pixels.count; ++i) {
    const auto [dx, dy] = pixels.offsets[static_cast<std::size_t>(i)];
    PutPixel(x + dx, y + dy, kCyan);
  }
  if (isDouble) {
    const DiscClass& disc = kDiscClasses[index];
    for (int offset : {-disc.dashFar, -disc.dashNear, disc.dashNear, disc.dashFar}) PutPixel(x + offset, y, kCyan);
  }
}

bool LabelDue(const MapView& view, int d) { return view.showStarLabels && d > static_cast<int>(view.labelThreshold); }

}  // namespace

void DrawStarZones() {
  MapState& map = Map();
  SkyProjection projection(map.mapView);
  // FarOffScreen's bounds: the projection passes over whole rings of the polar map beyond them.
  projection.KeepTo(-kFarLeft, -kFarElsewhere, map.mapView.screenMaxX + kFarElsewhere,
                    map.mapView.screenMaxY + kFarElsewhere);
  for (int zone = 1; zone <= kZoneCount; ++zone) {
    if (!ZoneInView(zone)) continue;
    RecordScan<StarZoneRecord> file(ZoneFileName(zone));
    const std::uint8_t* last = nullptr;
    while (const std::uint8_t* bytes = file.NextBytes()) {
      last = bytes;
      const std::int16_t magnitude = StoredField<&StarZoneRecord::magnitude>(bytes);
      if (magnitude >= map.mapView.limitMag) continue;
      const std::int32_t ra = StoredField<&StarZoneRecord::ra>(bytes);
      const std::int32_t dec = StoredField<&StarZoneRecord::dec>(bytes);
      std::int64_t x = 0, y = 0;
      const int d = map.mapView.limitMag - magnitude;
      // None of its pixels can show (and a position beyond 16 bits, narrowed, would fold
      // onto the screen): only the drawing colour its label would leave.
      if (projection.Misses(dec) || (projection.ToScreen(ra, dec, x, y), FarOffScreen(x, y))) {
        if (LabelDue(map.mapView, d)) SetColor(kGreen);
        continue;
      }
      const auto sx = static_cast<std::int16_t>(x), sy = static_cast<std::int16_t>(y);
      // Only a label needs the whole record; the many others are only their discs.
      if (LabelDue(map.mapView, d)) {
        DecodeInto(bytes, map.zoneRecordBuffer);
        DrawStar(sx, sy, map.zoneRecordBuffer);
      } else {
        DrawDisc(map.mapView, sx, sy, d, StoredField<&StarZoneRecord::doubleFlag>(bytes) != 0);
      }
    }
    // The buffer ends on the zone's last record, as a scan leaves it.
    if (last != nullptr) DecodeInto(last, map.zoneRecordBuffer);
    file.Close();
  }
}

void DrawStar(std::int16_t x, std::int16_t y, const StarZoneRecord& star) {
  const MapView& view = Map().mapView;
  const int d = view.limitMag - star.magnitude;
  DrawDisc(view, x, y, d, star.doubleFlag != 0);
  if (!LabelDue(view, d)) return;
  SetColor(kGreen);
  OutTextXY(x + LabelOffset(d), y - 3, std::string_view(star.bayer.data(), star.bayer.size()));
  if (star.flamsteed > 0 && !star.HasBayerLetter()) OutTextXY(x + 3, y - 3, FormatInt(star.flamsteed));
}

void BuildMarkerSprite() {
  ClearDevice();
  for (int row = 0; row < kSpriteSize; ++row) {
    const auto [first, last] = kMarkerRows[static_cast<std::size_t>(row)];
    for (int column = first; column <= last; ++column) PutPixel(column, row, kRed);
  }
  CaptureSprite(Map().mapView.markerSprite);
}

void BuildPointerSprite() {
  ClearDevice();
  for (int row = 0; row < kSpriteSize; ++row) {
    for (int column = 0; column < kSpriteSize; ++column) {
      if (kPointerRows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == '#') {
        PutPixel(column, row, kRed);
      }
    }
  }
  CaptureSprite(Map().mapView.pointerSprite);
}

void DrawMarker(std::int32_t ra, std::int32_t dec) {
  std::int64_t x = 0, y = 0;
  SkyToScreen(ra, dec, x, y);
  // The arrow's tip sits 5 pixels below the star: the image's top left is (x - 6, y + 5).
  // A marker that cannot touch the screen is not put at all, so a far position never
  // folds back onto it; the test is made on x and y themselves, which may lie at the
  // very ends of their range.
  if (x > Map().mapView.screenMaxX + 6 || x <= 6 - kSpriteSize || y > Map().mapView.screenMaxY - 5 || y <= -5 - kSpriteSize) {
    return;
  }
  PutImage(static_cast<int>(x - 6), static_cast<int>(y + 5), Map().mapView.markerSprite, kXorPut);
}

void DrawPointer(std::int16_t x, std::int16_t y) { PutImage(x - 4, y - 4, Map().mapView.pointerSprite, kXorPut); }

}  // namespace vorna
