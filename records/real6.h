// The 6-byte real of the data files: exponent byte biased by 129 (0 means zero), then a
// 39-bit mantissa, least significant byte first, with the sign in bit 7 of the last byte.
// value = (-1)^s * (1 + m / 2^39) * 2^(e - 129).
#pragma once

#include <cstddef>
#include <cstdint>

namespace vorna {

class Real6 {
 public:
  static constexpr std::size_t kSize = 6;
  // Largest magnitude the format holds: (2 - 2^-39) * 2^126. A constant, so that a real
  // made while other files are still being initialised already sees it.
  static constexpr double kMax = 0x1.FFFFFFFFFEp+126;

  constexpr Real6() = default;
  // Rounds to the nearest value the format holds (ties to even); values too small for
  // the format become 0, values too large saturate at kMax with their sign.
  Real6(double value);  // NOLINT(google-explicit-constructor): a real variable takes any real
  constexpr operator double() const { return value_; }

  static Real6 Decode(const std::uint8_t* bytes);
  void Encode(std::uint8_t* bytes) const;

 private:
  double value_ = 0.0;
};

}  // namespace vorna
