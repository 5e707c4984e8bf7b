// The headless driver's script parser: any text as a script, and any word as a key name.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/headless/script.h"

using namespace vorna;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<ScriptCommand> commands;
  ScriptError error;
  ParseScript(text, commands, error);
  KeyCodesOf(text);
  return 0;
}
