#include "platform/terminal/terminal_colours.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/colours.h"
#include "platform/night_vision.h"

namespace vorna {
namespace {

// By day the terminal's own ANSI colours; at night every colour the night palette's red,
// given as 24-bit colour, and the images in the same reds.
TEST(TerminalColours, DayAnsiNightReds) {
  struct Case {
    bool night;
    int text, background;
    const char* sequence;
  };
  const Case cases[] = {
      {false, kWhite, kBlack, "\x1b[0;97;40m"},
      {false, kBlue, kRed, "\x1b[0;34;41m"},
      {true, kWhite, kBlack, "\x1b[0;38;2;255;0;0;48;2;0;0;0m"},
      {true, kBlack, kLightGrey, "\x1b[0;38;2;0;0;0;48;2;200;0;0m"},
      {true, kBlue, kRed, "\x1b[0;38;2;64;0;0;48;2;78;0;0m"},
  };
  for (const Case& c : cases) {
    SetNightVision(c.night);
    std::string out;
    AppendColours(out, c.text, c.background);
    EXPECT_EQ(out, c.sequence) << c.night << " " << c.text << " on " << c.background;
    EXPECT_EQ(TerminalPalette(), c.night ? kNightPalette : kVgaPalette);
  }
  SetNightVision(false);
}

}  // namespace
}  // namespace vorna
