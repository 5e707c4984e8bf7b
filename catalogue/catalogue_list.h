#pragma once

namespace vorna {

// The paged list of the whole catalogue (main menu entry 1).
void ShowCatalogueList();

}  // namespace vorna
