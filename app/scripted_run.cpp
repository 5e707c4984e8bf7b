#include "app/scripted_run.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/script.h"
#include "platform/headless/scripted_backend.h"
#include "shell/program.h"

namespace vorna {

int RunScriptedProgram(const std::string& scriptPath, const std::string& snapshotDirectory, const char* name) {
  struct stat st;
  // A directory opens as a stream that reads nothing: refused like any unreadable script.
  const bool isDirectory = stat(scriptPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  std::ifstream in(scriptPath, std::ios::binary);
  std::stringstream text;
  if (in.is_open() && !isDirectory) text << in.rdbuf();
  if (!in.is_open() || in.bad() || isDirectory) {
    std::fprintf(stderr, "%s: cannot read the script %s\n", name, scriptPath.c_str());
    return kExitBadScript;
  }
  if (stat(snapshotDirectory.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    std::fprintf(stderr, "%s: %s is not a directory\n", name, snapshotDirectory.c_str());
    return kExitBadScript;
  }

  std::vector<ScriptCommand> commands;
  ScriptError error;
  if (!ParseScript(text.str(), commands, error)) {
    std::fprintf(stderr, "%s: script line %d: %s\n", name, error.line, error.message.c_str());
    return kExitBadScript;
  }

  static ScriptedBackend backend(std::move(commands), snapshotDirectory, name);
  InstallBackend(&backend);
  RunProgram();
}

}  // namespace vorna
