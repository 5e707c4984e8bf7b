// The paged table of the pairs a search found, in the list pager the catalogue list runs
// too.
#pragma once

namespace vorna {

// Shows `matchList` (at least one entry) until Esc.
void ShowResultList();

}  // namespace vorna
