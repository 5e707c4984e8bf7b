#pragma once

namespace vorna {

// The search: criteria form, search, result list (main menu entry 2).
void RunSearchScreen();

}  // namespace vorna
