// "settings.cfg": the observer's site and telescope aperture, the first 16 bytes of the
// file. Nothing after them is read or written.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vorna {

inline constexpr const char* kSettingsFileName = "settings.cfg";

struct ObserverSettings {
  static constexpr std::size_t kSize = 16;
  std::uint16_t latDegrees = 0, latMinutes = 0, latSeconds = 0;
  std::uint8_t latNorth = 1;  // non-zero: north
  std::uint16_t lonDegrees = 0, lonMinutes = 0, lonSeconds = 0;
  std::uint8_t lonEast = 1;  // non-zero: east
  std::uint16_t aperture = 0;  // millimetres

  static ObserverSettings Decode(const std::uint8_t* bytes);
  void Encode(std::uint8_t* bytes) const;
  std::array<std::uint8_t, kSize> Bytes() const;
};

// The program-wide copy, filled from the file by the settings screen and the search.
extern ObserverSettings observerSettings;

}  // namespace vorna
