#include "app/window_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "platform/program_location.h"
#include "platform/window_module.h"

namespace vorna {
namespace {

namespace fs = std::filesystem;

// Where the module is: beside the program (the build tree), where an installed tree
// keeps it relative to the program (so that a moved tree works), or where the prefix it
// was built for keeps it. Only places the program's own location names: never a path
// from the environment, which another account's user could have set to a module of
// their own.
fs::path ModulePath() {
  fs::path installed = fs::path(VORNA_INSTALLED_MODULE_DIR) / kWindowModuleFile;
  const fs::path program = ProgramDirectory();
  if (program.empty()) return installed;
  std::error_code failed;
  const fs::path beside = program / kWindowModuleFile;
  fs::path relative = (program / VORNA_MODULE_FROM_BINDIR / kWindowModuleFile).lexically_normal();
  for (const fs::path& candidate : {beside, relative, installed}) {
    if (fs::exists(candidate, failed)) return candidate;
  }
  // None is there: the installed tree's place, which dlopen's reason then names.
  return relative;
}

// dlerror's reason for the failure just seen.
std::string LoadError() {
  const char* reason = dlerror();
  return reason != nullptr ? reason : kWindowModuleFile;
}

}  // namespace

std::unique_ptr<Backend> LoadWindowBackend(std::string& whyNot) {
  // Loaded once and kept for the program's life: the backend's code is in it. Bound at
  // once, so that a module that does not fit this program fails here, not mid-run.
  void* module = dlopen(ModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    whyNot = LoadError();
    return nullptr;
  }
  auto* entry = reinterpret_cast<WindowModuleEntry>(dlsym(module, kWindowModuleEntry));
  if (entry == nullptr) {
    whyNot = LoadError();
    return nullptr;
  }
  return std::unique_ptr<Backend>(entry(whyNot));
}

}  // namespace vorna
