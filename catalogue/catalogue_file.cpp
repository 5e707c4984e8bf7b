#include "catalogue/catalogue_file.h"

#include "platform/record_file.h"

namespace vorna {

std::array<std::uint8_t, DoubleStarRecord::kSize> catalogueRecordBuffer{};

namespace {
RecordFile catalogueFile(DoubleStarRecord::kSize);
}

void OpenCatalogue() { catalogueFile.Open(kCatalogueFileName, FileAccess::kRead); }

std::int32_t ReadCatalogueHeader() { return ReadCatalogueRecord(0).hd; }

void RefuseEmptyCatalogue(std::int64_t pairCount) {
  if (pairCount <= 0) RunTimeError(kErrorReadPastEnd, std::string("read ") + kCatalogueFileName);
}

DoubleStarRecord ReadCatalogueRecord(std::int64_t n) {
  catalogueFile.Seek(n);
  return ReadNextCatalogueRecord();
}

DoubleStarRecord ReadNextCatalogueRecord() {
  catalogueFile.Read(catalogueRecordBuffer.data());
  return Decode<DoubleStarRecord>(catalogueRecordBuffer.data());
}

void CloseCatalogue() { catalogueFile.Close(); }

}  // namespace vorna
