// The validation of a data folder: every file read back through the program's own
// readers and checked against the rules it was made by and against published values.
#pragma once

#include <ostream>
#include <string>

namespace vorna::datagen {

// Checks the data files in `folder`; writes one line per check (and the failures) to
// `out` and returns the number of failed checks.
int CheckDataFolder(const std::string& folder, std::ostream& out);

}  // namespace vorna::datagen
