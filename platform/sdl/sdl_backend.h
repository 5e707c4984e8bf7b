// The program in a desktop window (SDL2).
#pragma once

#include <memory>
#include <string>

#include "platform/backend.h"

namespace vorna {

// Opens the window. Returns null, with the reason in `whyNot`, when no display can be
// opened.
std::unique_ptr<Backend> CreateSdlBackend(std::string& whyNot);

}  // namespace vorna
