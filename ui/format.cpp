#include "ui/format.h"

#include <cmath>

namespace vorna {

std::string FormatInt(std::int64_t value) { return std::to_string(value); }

std::int64_t RoundHalfAway(double value) { return static_cast<std::int64_t>(std::round(value)); }

std::string FormatFixed(double value, int decimals) {
  double scale = std::pow(10.0, decimals);
  // A relative nudge keeps values such as 0.15 (held as 0.1499999...) rounding as written.
  double scaled = value * scale;
  scaled += std::copysign(std::fabs(scaled) * 1e-12, scaled);
  std::int64_t units = RoundHalfAway(scaled);
  bool negative = units < 0;
  std::string digits = std::to_string(negative ? -units : units);
  std::string out = negative ? "-" : "";
  if (decimals <= 0) return out + digits;
  std::size_t width = static_cast<std::size_t>(decimals) + 1;
  if (digits.size() < width) digits = std::string(width - digits.size(), '0') + digits;
  out.append(digits, 0, digits.size() - static_cast<std::size_t>(decimals));
  out += '.';
  out.append(digits, digits.size() - static_cast<std::size_t>(decimals), std::string::npos);
  return out;
}

}  // namespace vorna
