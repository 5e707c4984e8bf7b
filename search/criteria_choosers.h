// The constellation and sort-key fields of the form, chosen in place from their fixed
// lists with Up and Down (and initial letters for the constellation); Enter keeps the
// entry shown. Each takes its field's row of the form's table, which says where its box
// is.
#pragma once

#include "search/form_fields.h"

namespace vorna {

void ChooseConstellation(const FormField& field);
void ChooseSortKey(const FormField& field);

}  // namespace vorna
