// The window front end as a module of its own (vorna-window.so), which `vorna` loads only
// when it opens a window: SDL and the fifty-odd libraries it brings are then mapped and
// bound only for a run that shows a window, not at every start (--script, --version, the
// terminal). The module links no copy of the platform library: its references to the
// platform resolve in the executable that loads it, so that both share the one program
// state and display model.
#pragma once

#include <string>

#include "platform/backend.h"

namespace vorna {

// The module's file name, and the name of its one entry point.
inline constexpr const char* kWindowModuleFile = "vorna-window.so";
inline constexpr const char* kWindowModuleEntry = "VornaCreateWindowBackend";

extern "C" {
// Opens the window and returns its backend, which the caller owns; null, with the reason
// in `whyNot`, when no display can be opened.
Backend* VornaCreateWindowBackend(std::string& whyNot);
}

// The entry point's type, for the loader's dlsym.
using WindowModuleEntry = decltype(&VornaCreateWindowBackend);

}  // namespace vorna
