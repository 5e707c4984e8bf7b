// The search criteria form: its picture, the focus and how keys and the mouse move it.
#pragma once

#include <cstdint>

namespace vorna {

// The field that has the focus: column 1 to 3, row from 1.
struct FormFocus {
  std::uint8_t column = 1;
  std::uint8_t row = 1;
  friend bool operator==(const FormFocus&, const FormFocus&) = default;
};

extern FormFocus formFocus;

// Paints the whole form from `searchCriteria` and `formFocus`.
void DrawSearchForm();
// Opens the form with the focus on the first check box and runs it until Esc (false) or
// the "Wyszukaj" button (true).
bool RunSearchForm();

}  // namespace vorna
