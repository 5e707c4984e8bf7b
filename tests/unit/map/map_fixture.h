// Test support for the map: a scratch working directory holding the map's data files,
// and the input the map loop is played.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "map/map_files.h"
#include "map/star_zone_record.h"
#include "tests/support/fake_backend.h"
#include "tests/support/scratch_directory.h"

namespace vorna::testing {

StarZoneRecord Star(std::int32_t ra, std::int32_t dec, std::int16_t magnitude, std::int32_t hd,
                    std::uint8_t doubleFlag = 0, const char* bayer = "    ", std::uint8_t flamsteed = 0,
                    const char* constellation = "Ori");

// Makes a fresh directory, writes every zone file (empty unless given stars), the lines,
// deep-sky and map doubles files, and makes it the working directory until destroyed.
class MapDataDirectory {
 public:
  MapDataDirectory();
  void AddStar(int zone, const StarZoneRecord& star);
  void AddPair(const MapDoubleRecord& pair);
  // Writes all files; call again after adding more.
  void Write();

 private:
  ScratchDirectory dir_{"vorna-map"};
  std::vector<std::vector<StarZoneRecord>> zones_;
  std::vector<MapDoubleRecord> pairs_;
};

// Plays the events at every second keyboard poll, so the map reads the mouse and reacts
// once before anything further happens (as the headless driver paces a script); a button
// held down therefore lasts two passes of the map loop per event. When they run out it
// sends Esc, and counts how often it had to, so a test notices a loop that did not end
// where expected.
struct MapInput : FakeBackend {
  explicit MapInput(std::deque<InputEvent> played);
  int extraEscapes = 0;
};

}  // namespace vorna::testing
