// Deep-sky objects from "new/deepsky.dat": a blue outline symbol by kind, sized by the
// object's apparent diameter and the map's scale, and a green "M" label.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "map/map_files.h"
#include "map/map_layers.h"
#include "map/map_view.h"
#include "map/projection.h"
#include "platform/graphics.h"
#include "platform/record_file.h"
#include "shell/format.h"

namespace vorna {
namespace {

constexpr int kBlue = 1;
constexpr int kGreen = 2;
constexpr int kMinRadius = 3;
// The radius is a 16-bit value; a larger one (an object blown up past the screen at a
// large scale) is held at the top of that range, which still lies off every side.
constexpr double kMaxRadius = 32767;
constexpr int kFontSize = 8;

// True when text of `length` characters with its top left corner at (x, y) can show.
bool LabelCanShow(std::int64_t x, std::int64_t y, std::size_t length) {
  const auto width = static_cast<std::int64_t>(length) * kFontSize;
  return x + width > 0 && x <= mapView.screenMaxX && y + kFontSize > 0 && y <= mapView.screenMaxY;
}

}  // namespace

int DeepSkyRadius(std::int16_t size) {
  const double r = std::clamp(size / 2.0 / 600.0 * mapView.scale, -kMaxRadius, kMaxRadius);
  return std::max(static_cast<int>(RoundHalfAway(r)), kMinRadius);
}

void DrawDeepSkyObject(std::uint8_t kind, std::int16_t size, int x, int y) {
  const int r = DeepSkyRadius(size);
  switch (kind) {
    case 1:  // galaxy
      Ellipse(x, y, 0, 360, r + 1, static_cast<int>(RoundHalfAway(r * 0.5)));
      break;
    case 2:  // open cluster
      Circle(x, y, r);
      break;
    case 3:  // globular cluster
      Circle(x, y, r);
      Line(x - r, y, x + r, y);
      Line(x, y - r, x, y + r);
      break;
    case 4:  // planetary nebula
      Circle(x, y, r);
      PutPixel(x, y, kBlue);
      break;
    case 5:  // other nebula
      Rectangle(x - r, y - r, x + r, y + r);
      break;
    default:
      break;
  }
}

void DrawDeepSkyObjects() {
  RecordFile file(DeepSkyRecord::kSize);
  file.Open(kDeepSkyFileName);
  std::array<std::uint8_t, DeepSkyRecord::kSize> bytes{};
  while (!file.Eof()) {
    file.Read(bytes.data());
    const DeepSkyRecord object = DeepSkyRecord::Decode(bytes.data());
    std::int64_t x = 0, y = 0;
    SkyToScreen(object.ra, object.dec, x, y);
    SetColor(kBlue);
    // Only an object whose centre is on the screen gets its symbol.
    if (x >= 0 && x <= mapView.screenMaxX && y >= 0 && y <= mapView.screenMaxY) {
      DrawDeepSkyObject(object.kind, object.size, static_cast<int>(x), static_cast<int>(y));
    }
    SetColor(kGreen);
    if (mapView.showDeepSkyLabels) {
      const std::string label = "M" + FormatInt(object.number);
      if (LabelCanShow(x + 6, y - 4, label.size())) OutTextXY(static_cast<int>(x + 6), static_cast<int>(y - 4), label);
    }
  }
  file.Close();
}

}  // namespace vorna
