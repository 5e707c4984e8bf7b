#include "map/zone_file_scan.h"

#include "map/map_state.h"

namespace vorna {

ZoneFileScan::ZoneFileScan(int zone) : file_(StarZoneRecord::kSize) { file_.Open(ZoneFileName(zone)); }

bool ZoneFileScan::Next() {
  if (next_ == count_) {
    count_ = file_.ReadBlock(block_.data(), kBlockRecords);
    next_ = 0;
    if (count_ == 0) return false;
  }
  zoneRecordBuffer = StarZoneRecord::Decode(block_.data() + next_ * static_cast<std::int64_t>(StarZoneRecord::kSize));
  ++next_;
  return true;
}

}  // namespace vorna
