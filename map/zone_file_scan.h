// Reads one star zone file from start to end, record by record into zoneRecordBuffer,
// as the HD search, the star drawing and the pick do. Records come from the file a
// block at a time; the order and the errors are those of reading them one by one.
#pragma once

#include <array>
#include <cstdint>

#include "map/star_zone_record.h"
#include "platform/record_file.h"

namespace vorna {

class ZoneFileScan {
 public:
  // Opens new/NN.dat; a missing or unreadable file ends the program.
  explicit ZoneFileScan(int zone);
  // The next record into zoneRecordBuffer; false at the end of the file.
  bool Next();
  // The next record without decoding it: its magnitude is at hand, and Decode puts the
  // whole record into zoneRecordBuffer. At the end of the file (false) the buffer holds
  // the last record, as if each had been decoded.
  bool NextUndecoded();
  std::int16_t Magnitude() const;
  void Decode() const;
  void Close() { file_.Close(); }

 private:
  static constexpr std::int64_t kBlockRecords = 512;
  const std::uint8_t* Current() const { return block_.data() + (next_ - 1) * static_cast<std::int64_t>(StarZoneRecord::kSize); }
  RecordFile file_;
  std::array<std::uint8_t, kBlockRecords * StarZoneRecord::kSize> block_{};
  std::int64_t count_ = 0;
  std::int64_t next_ = 0;
};

}  // namespace vorna
