// Turns the bytes a terminal sends into the PC's key codes: an extended key (arrows,
// Home, End, PgUp, PgDn, Ins, Del, F1 to F10) as 0 and its scan code, Enter 13,
// Backspace 8, Esc 27, text in code page 852. SGR mouse reports update a mouse state in
// character cells.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/display.h"

namespace vorna {

// Reports name cells up to this column and row; a larger number (which no terminal sends
// for a real position) counts as this.
inline constexpr int kMostReportedCell = 9999;

struct TerminalMouse {
  int column = 1;  // 1-based cell of the last report
  int row = 1;
  std::uint16_t buttons = 0;  // the driver's bits: 0 left, 1 right, 2 middle
  // A report has arrived: before the first one the pointer's place is not known, and the
  // text pointer is not drawn.
  bool reported = false;
};

class TerminalInputDecoder {
 public:
  void Feed(std::string_view bytes) { pending_.append(bytes); }
  // Decodes every complete sequence. An escape byte that may still begin a sequence is
  // kept unless `flushEscape`, when it is the Esc key.
  void Decode(std::deque<std::uint8_t>& keys, bool flushEscape);
  // True when an incomplete sequence waits for more bytes.
  bool Waiting() const { return !pending_.empty(); }

  TerminalMouse mouse;

 private:
  // The bytes used by the escape sequence at `pos`, 0 when it is not complete yet.
  std::size_t DecodeEscape(std::size_t pos, std::deque<std::uint8_t>& keys);
  void DecodeMouse(std::string_view parameters, bool release);
  std::string pending_;
};

}  // namespace vorna
