// vorna-headless SCRIPT [OUTDIR]: the program driven by a script, for tests. Snapshots go
// to OUTDIR (default: the current directory). Exit status: the program's own; 250 when the
// script ran out while the program waited for input; 251 for a malformed script line (an
// idle of more polls than the runaway limit among them), or a script or snapshot that
// cannot be read or written; 252 for a runaway loop.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/script.h"
#include "platform/headless/scripted_backend.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "vorna-headless: usage: vorna-headless SCRIPT [OUTDIR]\n");
    return vorna::kExitBadScript;
  }
  struct stat st;
  // A directory opens as a stream that reads nothing: refused like any unreadable script.
  const bool isDirectory = stat(argv[1], &st) == 0 && S_ISDIR(st.st_mode);
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream text;
  if (in.is_open() && !isDirectory) text << in.rdbuf();
  if (!in.is_open() || in.bad() || isDirectory) {
    std::fprintf(stderr, "vorna-headless: cannot read the script %s\n", argv[1]);
    return vorna::kExitBadScript;
  }
  std::string directory = argc == 3 ? argv[2] : ".";
  if (stat(directory.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    std::fprintf(stderr, "vorna-headless: %s is not a directory\n", directory.c_str());
    return vorna::kExitBadScript;
  }

  std::vector<vorna::ScriptCommand> commands;
  vorna::ScriptError error;
  if (!vorna::ParseScript(text.str(), commands, error)) {
    std::fprintf(stderr, "vorna-headless: script line %d: %s\n", error.line, error.message.c_str());
    return vorna::kExitBadScript;
  }

  static vorna::ScriptedBackend backend(std::move(commands), directory);
  vorna::InstallBackend(&backend);
  vorna::RunProgram();
}
