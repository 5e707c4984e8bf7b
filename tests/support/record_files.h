// Data files made of records, for the tests that give the program files of their own.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "records/record_layout.h"

namespace vorna::testing {

// The records one after another, as the program's files hold them; false when the file
// cannot be written.
template <typename Record>
bool WriteRecords(const std::string& path, const std::vector<Record>& records) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const Record& record : records) {
    const auto bytes = Bytes(record);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  out.close();
  return !out.fail();
}

}  // namespace vorna::testing
