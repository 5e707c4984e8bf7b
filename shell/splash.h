#pragma once

namespace vorna {

// The logo screen, for about three seconds or until Enter, Esc or Space.
void ShowSplash();

}  // namespace vorna
