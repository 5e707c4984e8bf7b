// In-place number editors. The caller puts the cursor on the field's first cell and sets
// the colours; the editors start from an empty field and return on Enter.
#pragma once

#include <cstdint>

#include "records/real6.h"

namespace vorna {

// A non-negative number with at most one decimal.
void EditRealField(Real6& value);
// A non-negative whole number up to 65,535.
void EditWordField(std::uint16_t& value);

}  // namespace vorna
