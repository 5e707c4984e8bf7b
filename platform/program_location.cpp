#include "platform/program_location.h"

#include <system_error>

namespace vorna {

std::filesystem::path ProgramDirectory() {
  std::error_code failed;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
  return failed ? std::filesystem::path() : program.parent_path();
}

}  // namespace vorna
