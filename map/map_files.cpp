#include "map/map_files.h"

#include <cstring>

#include "records/bytes.h"

namespace vorna {

ConstellationLineRecord ConstellationLineRecord::Decode(const std::uint8_t* b) {
  return {GetLittleEndian<std::int32_t>(b), GetLittleEndian<std::int32_t>(b + 4), GetLittleEndian<std::int32_t>(b + 8),
          GetLittleEndian<std::int32_t>(b + 12)};
}

void ConstellationLineRecord::Encode(std::uint8_t* b) const {
  PutLittleEndian(b, ra1);
  PutLittleEndian(b + 4, dec1);
  PutLittleEndian(b + 8, ra2);
  PutLittleEndian(b + 12, dec2);
}

DeepSkyRecord DeepSkyRecord::Decode(const std::uint8_t* b) {
  DeepSkyRecord r;
  r.ra = GetLittleEndian<std::int32_t>(b);
  r.dec = GetLittleEndian<std::int32_t>(b + 4);
  std::memcpy(r.reserved8.data(), b + 8, 2);
  r.number = b[10];
  r.kind = b[11];
  std::memcpy(r.reserved12.data(), b + 12, 2);
  r.size = GetLittleEndian<std::int16_t>(b + 14);
  std::memcpy(r.reserved16.data(), b + 16, r.reserved16.size());
  return r;
}

void DeepSkyRecord::Encode(std::uint8_t* b) const {
  PutLittleEndian(b, ra);
  PutLittleEndian(b + 4, dec);
  std::memcpy(b + 8, reserved8.data(), 2);
  b[10] = number;
  b[11] = kind;
  std::memcpy(b + 12, reserved12.data(), 2);
  PutLittleEndian(b + 14, size);
  std::memcpy(b + 16, reserved16.data(), reserved16.size());
}

MapDoubleRecord MapDoubleRecord::Decode(const std::uint8_t* b) {
  MapDoubleRecord r;
  r.hd = GetLittleEndian<std::int32_t>(b);
  std::memcpy(r.name.data(), b + 4, 7);
  r.magnitudeDifference = GetLittleEndian<std::int16_t>(b + 11);
  r.separation = GetLittleEndian<std::uint16_t>(b + 13);
  r.positionAngle = GetLittleEndian<std::uint16_t>(b + 15);
  r.colourful = b[17];
  r.multiple = b[18];
  r.test = b[19];
  return r;
}

void MapDoubleRecord::Encode(std::uint8_t* b) const {
  PutLittleEndian(b, hd);
  std::memcpy(b + 4, name.data(), 7);
  PutLittleEndian(b + 11, magnitudeDifference);
  PutLittleEndian(b + 13, separation);
  PutLittleEndian(b + 15, positionAngle);
  b[17] = colourful;
  b[18] = multiple;
  b[19] = test;
}

}  // namespace vorna
