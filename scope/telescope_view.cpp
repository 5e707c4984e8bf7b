#include "scope/telescope_view.h"

namespace vorna {

// Not built yet.
void ShowTelescopeView() {}

}  // namespace vorna
