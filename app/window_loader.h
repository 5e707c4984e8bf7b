// Loads the window front end (platform/window_module.h) when a window is to be opened.
#pragma once

#include <memory>
#include <string>

#include "platform/backend.h"

namespace vorna {

// Loads the window module and opens the window. Returns null, with the reason in
// `whyNot`, when the module cannot be found or loaded (dlerror's words) or no display
// can be opened.
std::unique_ptr<Backend> LoadWindowBackend(std::string& whyNot);

}  // namespace vorna
