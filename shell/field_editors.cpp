#include "shell/field_editors.h"

namespace vorna {

// Not built yet.
void EditRealField(Real6& value) { value = 0.0; }
void EditWordField(std::uint16_t& value) { value = 0; }

}  // namespace vorna
