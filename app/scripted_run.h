// The program driven by a headless script: the run of `vorna-headless` and of
// `vorna --script`.
#pragma once

#include <string>

namespace vorna {

// Reads the script at `scriptPath` and runs the program on it, snapshots into
// `snapshotDirectory`; ends the process with the program's exit status. Returns only when
// the script cannot be read or parsed or the directory is not one, with the headless
// driver's status for that (kExitBadScript), after telling why on standard error, each
// message starting with `name` (the program's name).
int RunScriptedProgram(const std::string& scriptPath, const std::string& snapshotDirectory, const char* name);

}  // namespace vorna
