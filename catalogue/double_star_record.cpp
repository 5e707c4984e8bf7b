#include "catalogue/double_star_record.h"

namespace vorna {

double RightAscensionHours(const DoubleStarRecord& r) { return r.raHours + r.raMinutes / 60.0; }

double DeclinationDegrees(const DoubleStarRecord& r) {
  return r.decDegrees >= 0 ? r.decDegrees + r.decMinutes / 60.0 : r.decDegrees - r.decMinutes / 60.0;
}

double MagnitudeDifference(const DoubleStarRecord& r) { return static_cast<double>(r.mag2) - static_cast<double>(r.mag1); }

}  // namespace vorna
