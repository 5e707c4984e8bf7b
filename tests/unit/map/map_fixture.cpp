#include "map_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

namespace vorna::testing {

StarZoneRecord Star(std::int32_t ra, std::int32_t dec, std::int16_t magnitude, std::int32_t hd,
                    std::uint8_t doubleFlag, const char* bayer, std::uint8_t flamsteed, const char* constellation) {
  StarZoneRecord s;
  s.ra = ra;
  s.dec = dec;
  s.magnitude = magnitude;
  s.hd = hd;
  s.doubleFlag = doubleFlag;
  s.flamsteed = flamsteed;
  for (std::size_t i = 0; i < 4 && bayer[i] != '\0'; ++i) s.bayer[i] = bayer[i];
  for (std::size_t i = 0; i < 3 && constellation[i] != '\0'; ++i) s.constellation[i] = constellation[i];
  return s;
}

MapDataDirectory::MapDataDirectory() : zones_(kZoneCount + 1) {
  previous_ = std::filesystem::current_path();
  std::string pattern = (std::filesystem::temp_directory_path() / "vorna-map-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
  dir_ = name.data();
  std::filesystem::create_directory(dir_ / "new");
  std::filesystem::current_path(dir_);
  Write();
}

MapDataDirectory::~MapDataDirectory() {
  std::filesystem::current_path(previous_);
  std::filesystem::remove_all(dir_);
}

void MapDataDirectory::AddStar(int zone, const StarZoneRecord& star) { zones_[static_cast<std::size_t>(zone)].push_back(star); }
void MapDataDirectory::AddPair(const MapDoubleRecord& pair) { pairs_.push_back(pair); }

namespace {
template <typename Record>
void WriteRecords(const std::filesystem::path& path, const std::vector<Record>& records) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  std::vector<std::uint8_t> bytes(Record::kSize);
  for (const Record& r : records) {
    Encode(r, bytes.data());
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}
}  // namespace

void MapDataDirectory::Write() {
  for (int zone = 1; zone <= kZoneCount; ++zone) WriteRecords(dir_ / ZoneFileName(zone), zones_[static_cast<std::size_t>(zone)]);
  WriteRecords(dir_ / kMapDoublesFileName, pairs_);
  WriteRecords(dir_ / kLinesFileName, std::vector<ConstellationLineRecord>{});
  WriteRecords(dir_ / kDeepSkyFileName, std::vector<DeepSkyRecord>{});
}

InputEvent Keys(std::vector<std::uint8_t> codes) { return InputEvent{std::move(codes), false, false, {}}; }
InputEvent Extended(std::uint8_t scanCode) { return InputEvent{{0, scanCode}, false, false, {}}; }
InputEvent Mouse(std::uint16_t x, std::uint16_t y, std::uint16_t buttons) {
  return InputEvent{{}, true, false, MouseStatus{x, y, buttons}};
}
InputEvent Click(std::uint16_t x, std::uint16_t y, std::uint16_t buttons) {
  return InputEvent{{}, true, true, MouseStatus{x, y, buttons}};
}

ScriptedBackend::ScriptedBackend(std::deque<InputEvent> events) : events_(std::move(events)) { InstallBackend(this); }
ScriptedBackend::~ScriptedBackend() { InstallBackend(nullptr); }

void ScriptedBackend::PollKeyboard(std::deque<std::uint8_t>& keys, bool) {
  if (reactPoll_) {
    reactPoll_ = false;
    if (releaseAfterRead_) mouse_.buttons = 0;
    releaseAfterRead_ = false;
    return;
  }
  reactPoll_ = true;
  if (events_.empty()) {
    ++extraEscapes_;
    keys.push_back(27);
    return;
  }
  InputEvent event = std::move(events_.front());
  events_.pop_front();
  if (event.mouse) {
    mouse_ = event.status;
    releaseAfterRead_ = event.click;
  } else {
    keys.insert(keys.end(), event.keys.begin(), event.keys.end());
  }
}

}  // namespace vorna::testing
