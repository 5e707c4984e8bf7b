// The constellation and sort-key fields of the form, chosen in place from their fixed
// lists with Up and Down (and initial letters for the constellation); Enter keeps the
// entry shown.
#pragma once

namespace vorna {

void ChooseConstellation();
void ChooseSortKey();

}  // namespace vorna
