#include "catalogue/list_export.h"

namespace vorna {

// Not built yet.
void ExportCatalogueList() {}
void ExportMatchList(std::span<const DoubleStarRecord> /*matches*/, bool /*showPositionAngle*/) {}

}  // namespace vorna
