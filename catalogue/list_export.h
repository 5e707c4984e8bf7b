// Saving a list to "lista.txt".
#pragma once

#include <span>

#include "catalogue/double_star_record.h"

namespace vorna {

inline constexpr const char* kExportFileName = "lista.txt";

// The whole catalogue in file order, with the position-angle column.
void ExportCatalogueList();
// The pairs found, in their order, with or without the position-angle column, then the
// summary line.
void ExportMatchList(std::span<const DoubleStarRecord> matches, bool showPositionAngle);

}  // namespace vorna
