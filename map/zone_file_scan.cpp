#include "map/zone_file_scan.h"

#include "map/map_state.h"
#include "platform/bytes.h"

namespace vorna {

ZoneFileScan::ZoneFileScan(int zone) : file_(StarZoneRecord::kSize) { file_.Open(ZoneFileName(zone)); }

bool ZoneFileScan::NextUndecoded() {
  if (next_ == count_) {
    if (count_ > 0) Decode();  // the block's last record, before the block is replaced
    count_ = file_.ReadBlock(block_.data(), kBlockRecords);
    next_ = 0;
    if (count_ == 0) return false;
  }
  ++next_;
  return true;
}

bool ZoneFileScan::Next() {
  if (!NextUndecoded()) return false;
  Decode();
  return true;
}

std::int16_t ZoneFileScan::Magnitude() const { return GetLittleEndian<std::int16_t>(Current() + 8); }

void ZoneFileScan::Decode() const { zoneRecordBuffer = StarZoneRecord::Decode(Current()); }

}  // namespace vorna
