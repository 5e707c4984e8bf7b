#include "tools/termtest/vt_model.h"

#include <gtest/gtest.h>

namespace vorna {
namespace {

// The terminal model the replays compare against: cursor moves, colours in the PC's
// numbering, UTF-8, a title ended by BEL, a sixel image of two colours; a sequence it
// cannot read is counted.
TEST(TerminalModel, ReadsWhatTheFrontEndSends) {
  VtModel terminal(10, 4);
  terminal.Feed("\x1b[0;94;41m\x1b[2;3Hż\x1b]0;tytuł\aa");
  EXPECT_EQ(terminal.At(2, 1).character, U'ż');
  EXPECT_EQ(terminal.At(2, 1).textColour, 9);  // light blue
  EXPECT_EQ(terminal.At(2, 1).background, 4);  // red
  EXPECT_EQ(terminal.At(3, 1).character, U'a');
  EXPECT_EQ(terminal.Unread(), 0);
  // Split anywhere, even inside a character.
  terminal.Feed("\x1b[4;9H\xc5");
  terminal.Feed("\x82\x1b[?25l");
  EXPECT_EQ(terminal.At(8, 3).character, U'ł');
  EXPECT_FALSE(terminal.CursorVisible());
  // Two pixels wide, 7 high: colour 1 everywhere, then colour 2 over the second column's
  // first band; the seventh row in the second band.
  terminal.Feed("\x1b[1;1H\x1bP0;1;0q\"1;1;2;7#1;2;100;0;0#2;2;0;0;100#1!2~$#2?~-#1!2@\x1b\\");
  ASSERT_EQ(terminal.Images().size(), 1u);
  const VtImage& image = terminal.Images()[0];
  EXPECT_EQ(image.width, 2);
  EXPECT_EQ(image.height, 7);
  EXPECT_EQ(image.pixels[0], 0xFF0000u);
  EXPECT_EQ(image.pixels[1], 0x0000FFu);
  EXPECT_EQ(image.pixels[13], 0xFF0000u);
  terminal.Feed("\x1b[3q");
  EXPECT_EQ(terminal.Unread(), 1);
}

}  // namespace
}  // namespace vorna
