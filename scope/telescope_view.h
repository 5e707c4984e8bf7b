#pragma once

namespace vorna {

// The simulated eyepiece view of the picked pair, until Esc.
void ShowTelescopeView();

}  // namespace vorna
