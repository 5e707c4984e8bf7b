// Where the running program's executable lies, for the files an installed tree keeps
// relative to it (its data, texts and window module), so that a moved tree still works.
#pragma once

#include <filesystem>

namespace vorna {

// The executable's directory, as /proc/self/exe names it; empty when the system does
// not say.
std::filesystem::path ProgramDirectory();

}  // namespace vorna
