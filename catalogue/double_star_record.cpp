#include "catalogue/double_star_record.h"

#include "records/bytes.h"

namespace vorna {

DoubleStarRecord DoubleStarRecord::Decode(const std::uint8_t* b) {
  DoubleStarRecord r;
  r.constellation = GetLengthPrefixed(b + 0, 3);
  r.name = GetLengthPrefixed(b + 4, 4);
  r.hd = GetLittleEndian<std::int32_t>(b + 9);
  r.raHours = static_cast<std::int8_t>(b[13]);
  r.raMinutes = b[14];
  r.decDegrees = static_cast<std::int8_t>(b[15]);
  r.decMinutes = b[16];
  r.mag1 = Real6::Decode(b + 17);
  r.mag2 = Real6::Decode(b + 23);
  r.separation = Real6::Decode(b + 29);
  r.positionAngle = GetLittleEndian<std::uint16_t>(b + 35);
  r.colourful = b[37];
  r.multiple = b[38];
  r.test = b[39];
  r.minAperture = GetLittleEndian<std::uint16_t>(b + 40);
  return r;
}

void DoubleStarRecord::Encode(std::uint8_t* b) const {
  PutLengthPrefixed(b + 0, 3, constellation);
  PutLengthPrefixed(b + 4, 4, name);
  PutLittleEndian(b + 9, hd);
  b[13] = static_cast<std::uint8_t>(raHours);
  b[14] = raMinutes;
  b[15] = static_cast<std::uint8_t>(decDegrees);
  b[16] = decMinutes;
  mag1.Encode(b + 17);
  mag2.Encode(b + 23);
  separation.Encode(b + 29);
  PutLittleEndian(b + 35, positionAngle);
  b[37] = colourful;
  b[38] = multiple;
  b[39] = test;
  PutLittleEndian(b + 40, minAperture);
}

std::array<std::uint8_t, DoubleStarRecord::kSize> DoubleStarRecord::Bytes() const {
  std::array<std::uint8_t, kSize> bytes{};
  Encode(bytes.data());
  return bytes;
}

double RightAscensionHours(const DoubleStarRecord& r) { return r.raHours + r.raMinutes / 60.0; }

double DeclinationDegrees(const DoubleStarRecord& r) {
  return r.decDegrees >= 0 ? r.decDegrees + r.decMinutes / 60.0 : r.decDegrees - r.decMinutes / 60.0;
}

double MagnitudeDifference(const DoubleStarRecord& r) { return static_cast<double>(r.mag2) - static_cast<double>(r.mag1); }

}  // namespace vorna
