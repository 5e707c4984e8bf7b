// The one place where the terminal turns the program's colour numbers into colours: the
// 16 colours by the terminal's own ANSI colours (which the user's terminal may have set
// to the VGA's or to its own shades); in night vision by the night palette's reds, in
// 24-bit colour.
#pragma once

#include <string>

#include "platform/display.h"

namespace vorna {

// Appends the sequence that sets text colour `textColour` on background `background`
// (0-15 each; the text screen's backgrounds are 0-7).
void AppendColours(std::string& out, int textColour, int background);

// The colours of the pictures sent as images.
const Palette& TerminalPalette();

}  // namespace vorna
