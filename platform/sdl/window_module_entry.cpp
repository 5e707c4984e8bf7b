// The entry point of the window module (vorna-window.so): the SDL window backend, handed
// to the executable that loaded the module.
#include "platform/window_module.h"

#include "platform/sdl/sdl_backend.h"

namespace vorna {

extern "C" Backend* VornaCreateWindowBackend(std::string& whyNot) { return CreateSdlBackend(whyNot).release(); }

}  // namespace vorna
