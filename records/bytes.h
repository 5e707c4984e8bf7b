// Little-endian fields of the fixed-layout records in the data files.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace vorna {

template <typename T>
T GetLittleEndian(const std::uint8_t* bytes) {
  static_assert(std::is_integral_v<T>);
  std::make_unsigned_t<T> value = 0;
  if constexpr (std::endian::native == std::endian::little) {
    // One load: the scans of the star zones read tens of thousands of these.
    std::memcpy(&value, bytes, sizeof(T));
  } else {
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<std::make_unsigned_t<T>>(bytes[i]) << (8 * i);
  }
  return static_cast<T>(value);
}

template <typename T>
void PutLittleEndian(std::uint8_t* bytes, T value) {
  static_assert(std::is_integral_v<T>);
  auto v = static_cast<std::make_unsigned_t<T>>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}

// A string with a leading length byte and room for `capacity` characters. A length byte
// above the capacity reads as the full capacity.
inline std::string GetLengthPrefixed(const std::uint8_t* bytes, std::size_t capacity) {
  std::size_t length = bytes[0] > capacity ? capacity : bytes[0];
  return std::string(reinterpret_cast<const char*>(bytes + 1), length);
}

// Writes the length byte and the characters; unused character bytes become 0. Longer text
// is cut at the capacity.
inline void PutLengthPrefixed(std::uint8_t* bytes, std::size_t capacity, std::string_view text) {
  std::size_t length = text.size() > capacity ? capacity : text.size();
  bytes[0] = static_cast<std::uint8_t>(length);
  std::memset(bytes + 1, 0, capacity);
  std::memcpy(bytes + 1, text.data(), length);
}

}  // namespace vorna
