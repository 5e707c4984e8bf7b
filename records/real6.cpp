#include "records/real6.h"

#include <cmath>
#include <cstring>

namespace vorna {
namespace {

constexpr double kTwo39 = 549755813888.0;  // 2^39
constexpr std::uint64_t kMantissaMask = (std::uint64_t{1} << 39) - 1;

struct Parts {
  std::uint8_t exponent = 0;
  std::uint64_t mantissa = 0;
  bool negative = false;
};

Parts Split(double value) {
  Parts p;
  if (value == 0.0 || std::isnan(value)) return p;
  p.negative = std::signbit(value);
  double magnitude = std::fabs(value);
  if (std::isinf(magnitude) || magnitude > Real6::kMax) {
    p.exponent = 255;
    p.mantissa = kMantissaMask;
    return p;
  }
  int exp2 = 0;
  double fraction = std::frexp(magnitude, &exp2);  // magnitude = fraction * 2^exp2, fraction in [0.5, 1)
  int exponent = exp2 - 1 + 129;                   // magnitude = (2 * fraction) * 2^(exp2 - 1)
  double scaled = std::nearbyint((2.0 * fraction - 1.0) * kTwo39);  // round to nearest, ties to even
  auto mantissa = static_cast<std::uint64_t>(scaled);
  if (mantissa > kMantissaMask) {
    mantissa = 0;
    ++exponent;
  }
  if (exponent < 1) return Parts{};  // below the smallest value the format holds
  if (exponent > 255) {
    exponent = 255;
    mantissa = kMantissaMask;
  }
  p.exponent = static_cast<std::uint8_t>(exponent);
  p.mantissa = mantissa;
  return p;
}

double Join(const Parts& p) {
  if (p.exponent == 0) return 0.0;
  double value = std::ldexp(1.0 + static_cast<double>(p.mantissa) / kTwo39, p.exponent - 129);
  return p.negative ? -value : value;
}

}  // namespace

Real6::Real6(double value) : value_(Join(Split(value))) {}

Real6 Real6::Decode(const std::uint8_t* bytes) {
  Parts p;
  p.exponent = bytes[0];
  for (int i = 0; i < 5; ++i) p.mantissa |= static_cast<std::uint64_t>(bytes[1 + i]) << (8 * i);
  p.negative = (bytes[5] & 0x80) != 0;
  p.mantissa &= kMantissaMask;
  Real6 r;
  r.value_ = Join(p);
  return r;
}

void Real6::Encode(std::uint8_t* bytes) const {
  Parts p = Split(value_);
  if (p.exponent == 0) {
    std::memset(bytes, 0, kSize);
    return;
  }
  bytes[0] = p.exponent;
  for (int i = 0; i < 5; ++i) bytes[1 + i] = static_cast<std::uint8_t>((p.mantissa >> (8 * i)) & 0xFF);
  if (p.negative) bytes[5] |= 0x80;
}

}  // namespace vorna
