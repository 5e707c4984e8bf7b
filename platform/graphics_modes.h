// The graphics library's numbers for its driver and mode, fill patterns and the ways a
// stored block is put.
#pragma once

namespace vorna {

inline constexpr int kDriverVga = 9;
inline constexpr int kModeVgaHi = 2;
inline constexpr int kEmptyFill = 0;
inline constexpr int kSolidFill = 1;
inline constexpr int kCopyPut = 0;
inline constexpr int kXorPut = 1;
inline constexpr int kOrPut = 2;
inline constexpr int kAndPut = 3;
inline constexpr int kNotPut = 4;  // the stored block inverted, copied

}  // namespace vorna
