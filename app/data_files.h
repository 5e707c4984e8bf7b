// The files the program reads from its working directory, by their paths there: the one
// list from which the launcher copies the installed data and checks that nothing is
// missing.
#pragma once

#include <string>
#include <vector>

namespace vorna {

struct DataFile {
  std::string path;  // relative to the working directory: "doubles.dat", "new/07.dat"
  bool required;     // the program cannot run without it; an optional file is copied
                     // when it is installed but may be missing
};

// Every data file the program reads, read-only: the catalogue and the map's files, of
// which only the orbits are optional. The settings file is apart: it is the user's,
// copied from the installed default only when the working directory has none
// (kSettingsFileName).
const std::vector<DataFile>& ProgramDataFiles();

}  // namespace vorna
