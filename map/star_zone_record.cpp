#include "map/star_zone_record.h"

#include <cstring>

#include "records/bytes.h"

namespace vorna {

StarZoneRecord StarZoneRecord::Decode(const std::uint8_t* b) {
  StarZoneRecord r;
  r.ra = GetLittleEndian<std::int32_t>(b + 0);
  r.dec = GetLittleEndian<std::int32_t>(b + 4);
  r.magnitude = MagnitudeOf(b);
  r.reserved = {b[10], b[11]};
  r.flamsteed = b[12];
  std::memcpy(r.bayer.data(), b + 13, 4);
  std::memcpy(r.constellation.data(), b + 17, 3);
  r.hd = GetLittleEndian<std::int32_t>(b + 20);
  r.doubleFlag = b[24];
  return r;
}

std::int16_t StarZoneRecord::MagnitudeOf(const std::uint8_t* b) { return GetLittleEndian<std::int16_t>(b + 8); }

void StarZoneRecord::Encode(std::uint8_t* b) const {
  PutLittleEndian(b + 0, ra);
  PutLittleEndian(b + 4, dec);
  PutLittleEndian(b + 8, magnitude);
  b[10] = reserved[0];
  b[11] = reserved[1];
  b[12] = flamsteed;
  std::memcpy(b + 13, bayer.data(), 4);
  std::memcpy(b + 17, constellation.data(), 3);
  PutLittleEndian(b + 20, hd);
  b[24] = doubleFlag;
}

std::array<std::uint8_t, StarZoneRecord::kSize> StarZoneRecord::Bytes() const {
  std::array<std::uint8_t, kSize> bytes{};
  Encode(bytes.data());
  return bytes;
}

bool StarZoneRecord::HasBayerLetter() const {
  auto first = static_cast<std::uint8_t>(bayer[0]);
  return first >= 65 && first <= 122;
}

ZoneBounds ZoneBoundsOf(int n) {
  struct Band {
    int first, last, decLo, decHi, width;
  };
  static constexpr Band kBands[] = {
      {1, 12, 0, 30, 30},   {13, 21, 30, 60, 40},   {22, 25, 60, 90, 90},
      {26, 37, -30, 0, 30}, {38, 46, -60, -30, 40}, {47, 50, -90, -60, 90},
  };
  for (const Band& band : kBands) {
    if (n >= band.first && n <= band.last) {
      int raLo = (n - band.first) * band.width;
      return {raLo, raLo + band.width, band.decLo, band.decHi};
    }
  }
  return {0, 0, 0, 0};
}

std::string ZoneFileName(int zone) {
  std::string name = "new/";
  if (zone < 10) name += '0';
  name += std::to_string(zone);
  name += ".dat";
  return name;
}

}  // namespace vorna
