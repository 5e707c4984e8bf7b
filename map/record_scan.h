// Reads a file of fixed-size records from start to end, a block at a time; the records,
// their order and the errors (a missing file, a short last record) are those of reading
// them one by one.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/record_file.h"

namespace vorna {

template <typename Record>
class RecordScan {
 public:
  explicit RecordScan(const std::string& path) : file_(Record::kSize) { file_.Open(path); }

  // The next record; false at the end of the file.
  bool Next(Record& record) {
    const std::uint8_t* bytes = NextBytes();
    if (bytes == nullptr) return false;
    record = Record::Decode(bytes);
    return true;
  }
  // The next record as stored, for a caller that decodes only the records it needs.
  // Null at the end of the file. The bytes stay valid until a later call reads the next
  // block, so the last record's bytes are still there once the end is reached.
  const std::uint8_t* NextBytes() {
    if (next_ == count_) {
      count_ = file_.ReadBlock(block_.data(), kBlockRecords);
      next_ = 0;
      if (count_ == 0) return nullptr;
    }
    return block_.data() + next_++ * static_cast<std::int64_t>(Record::kSize);
  }
  void Close() { file_.Close(); }

 private:
  static constexpr std::int64_t kBlockRecords = 512;
  RecordFile file_;
  std::array<std::uint8_t, kBlockRecords * Record::kSize> block_{};
  std::int64_t count_ = 0;
  std::int64_t next_ = 0;
};

}  // namespace vorna
