// The editors of the form's value fields. Each writes straight into `searchCriteria`,
// keeps the user in the field until the value passes, and cannot be cancelled.
#pragma once

#include <cstdint>

namespace vorna {

void EditLatitude();
void EditLongitude();
void EditTime();
void EditDate();
void EditMagnitudeLimit1();
void EditMagnitudeLimit2();
void EditSeparationLimit();
void EditAperture();

// The date rule: every year divisible by 4 is a leap year; no number may be 0.
bool IsValidDate(std::uint16_t day, std::uint16_t month, std::uint16_t year);
// D millimetres of aperture separate 140 div D arc-seconds, and a separation of S
// arc-seconds needs 140 div S millimetres: 140 div `value`, and 140 for 0. (An aperture
// of 0 accepts only separation limits above 140, which is what its message says.)
std::uint16_t ResolutionBound(std::uint16_t value);

}  // namespace vorna
