// The paged table of the pairs a search found, twin of the catalogue list.
#pragma once

namespace vorna {

// Shows `matchList` (at least one entry) until Esc.
void ShowResultList();

}  // namespace vorna
