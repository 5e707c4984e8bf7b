// Test support for the map: a scratch working directory holding the map's data files,
// and a backend that plays a list of keys and mouse states to the map loop.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "map/map_files.h"
#include "map/star_zone_record.h"
#include "platform/backend.h"

namespace vorna::testing {

StarZoneRecord Star(std::int32_t ra, std::int32_t dec, std::int16_t magnitude, std::int32_t hd,
                    std::uint8_t doubleFlag = 0, const char* bayer = "    ", std::uint8_t flamsteed = 0,
                    const char* constellation = "Ori");

// Makes a fresh directory, writes every zone file (empty unless given stars), the lines,
// deep-sky and map doubles files, and makes it the working directory until destroyed.
class MapDataDirectory {
 public:
  MapDataDirectory();
  ~MapDataDirectory();
  void AddStar(int zone, const StarZoneRecord& star);
  void AddPair(const MapDoubleRecord& pair);
  // Writes all files; call again after adding more.
  void Write();

 private:
  std::filesystem::path previous_;
  std::filesystem::path dir_;
  std::vector<std::vector<StarZoneRecord>> zones_;
  std::vector<MapDoubleRecord> pairs_;
};

// One thing that happens while the map waits: keys arrive, or the mouse moves/presses.
struct InputEvent {
  std::vector<std::uint8_t> keys;
  bool mouse = false;
  bool click = false;  // released again after exactly one read of the mouse
  MouseStatus status;
};

InputEvent Keys(std::vector<std::uint8_t> codes);
InputEvent Extended(std::uint8_t scanCode);
InputEvent Mouse(std::uint16_t x, std::uint16_t y, std::uint16_t buttons = 0);
InputEvent Click(std::uint16_t x, std::uint16_t y, std::uint16_t buttons = 1);

// Plays the events at every second empty keyboard poll, so the map reads the mouse and
// reacts once before anything further happens (as the headless driver paces a script);
// a button held down therefore lasts two passes of the map loop per event. When they run out it sends Esc, and
// counts how often it had to, so a test notices a loop that did not end where expected.
class ScriptedBackend : public Backend {
 public:
  explicit ScriptedBackend(std::deque<InputEvent> events);
  ~ScriptedBackend() override;
  void PollKeyboard(std::deque<std::uint8_t>& keys, bool blocking) override;
  MouseStatus ReadMouse() override { return mouse_; }
  void Delay(unsigned) override {}
  ClockReading ReadClock() override { return {}; }
  void Shutdown() override {}
  int ExtraEscapes() const { return extraEscapes_; }
  bool Finished() const { return events_.empty(); }

 private:
  std::deque<InputEvent> events_;
  MouseStatus mouse_;
  int extraEscapes_ = 0;
  bool reactPoll_ = false;
  bool releaseAfterRead_ = false;
};

}  // namespace vorna::testing
