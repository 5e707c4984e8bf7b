#include "platform/display.h"

namespace vorna {

DisplayState& Display() {
  static DisplayState state;
  return state;
}

}  // namespace vorna
