// Numbers as the screens and files write them: decimal, no padding.
#pragma once

#include <cstdint>
#include <string>

namespace vorna {

std::string FormatInt(std::int64_t value);
// Exactly `decimals` decimals, halves rounded away from zero, no padding ("4.0", "-0.5").
std::string FormatFixed(double value, int decimals);
// Round to the nearest whole number, halves away from zero.
std::int64_t RoundHalfAway(double value);

}  // namespace vorna
