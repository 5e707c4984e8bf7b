#include "catalogue/catalogue_list.h"

#include "shell/program_state.h"

namespace vorna {

// Not built yet: returns to the caller at once.
void ShowCatalogueList() { returnToMenu = true; }

}  // namespace vorna
