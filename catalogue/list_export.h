// Saving a list to "lista.txt".
#pragma once

#include <span>

#include "catalogue/double_star_record.h"

namespace vorna {

inline constexpr const char* kExportFileName = "lista.txt";

// Both are called with the mouse pointer hidden. They replace "lista.txt", show a progress
// bar while writing it, then wait for the user to type a line ending in Enter, and show
// the pointer again before returning.

// The whole catalogue in file order, with the position-angle column.
void ExportList();
// The pairs found, in their order, with or without the position-angle column, then the
// summary line (which has no line ending).
void ExportList(std::span<const DoubleStarRecord> matches, bool showPositionAngle);

}  // namespace vorna
