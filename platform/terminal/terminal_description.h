// What the terminal's description (terminfo, read through ncurses' tinfo) says of it: the
// bytes its keys send, and the sequences that switch its keypad to sending them (the
// descriptions of most terminals name the keys as sent in that mode).
#pragma once

#include <string>
#include <vector>

#include "platform/terminal/terminal_input.h"

namespace vorna {

struct TerminalDescription {
  bool found = false;  // the terminal type has a description
  std::vector<KeySequence> keys;
  std::string keypadOn, keypadOff;  // smkx, rmkx
};

// The description of terminal type `type` (as in TERM); not found for an empty or
// unknown type.
TerminalDescription DescribeTerminal(const std::string& type);

// The terminfo capabilities of the keys the program takes, with their scan codes.
struct DescribedKey {
  const char* capability;
  std::uint8_t scanCode;
};
const std::vector<DescribedKey>& DescribedKeys();

}  // namespace vorna
