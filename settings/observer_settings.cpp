#include "settings/observer_settings.h"

#include "records/bytes.h"

namespace vorna {

ObserverSettings observerSettings;

ObserverSettings ObserverSettings::Decode(const std::uint8_t* b) {
  ObserverSettings s;
  s.latDegrees = GetLittleEndian<std::uint16_t>(b + 0);
  s.latMinutes = GetLittleEndian<std::uint16_t>(b + 2);
  s.latSeconds = GetLittleEndian<std::uint16_t>(b + 4);
  s.latNorth = b[6];
  s.lonDegrees = GetLittleEndian<std::uint16_t>(b + 7);
  s.lonMinutes = GetLittleEndian<std::uint16_t>(b + 9);
  s.lonSeconds = GetLittleEndian<std::uint16_t>(b + 11);
  s.lonEast = b[13];
  s.aperture = GetLittleEndian<std::uint16_t>(b + 14);
  return s;
}

void ObserverSettings::Encode(std::uint8_t* b) const {
  PutLittleEndian(b + 0, latDegrees);
  PutLittleEndian(b + 2, latMinutes);
  PutLittleEndian(b + 4, latSeconds);
  b[6] = latNorth;
  PutLittleEndian(b + 7, lonDegrees);
  PutLittleEndian(b + 9, lonMinutes);
  PutLittleEndian(b + 11, lonSeconds);
  b[13] = lonEast;
  PutLittleEndian(b + 14, aperture);
}

std::array<std::uint8_t, ObserverSettings::kSize> ObserverSettings::Bytes() const {
  std::array<std::uint8_t, kSize> bytes{};
  Encode(bytes.data());
  return bytes;
}

}  // namespace vorna
