#include "platform/terminal/terminal_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace vorna {
namespace {

TerminalMouse MouseAt(std::string_view report) {
  TerminalInputDecoder decoder;
  std::deque<std::uint8_t> keys;
  decoder.Feed(report);
  decoder.Decode(keys, false);
  return decoder.mouse;
}

// What the driver reads for a report in both modes, in a terminal of the text screen's
// size, out to reports far beyond any screen (held at the largest cell a report names)
// and numbers too long for any cell.
TEST(TerminalLayout, MouseReportsAsTheDriverReadsThem) {
  struct Case {
    const char* report;
    MouseStatus text, graphics;
  };
  const Case cases[] = {
      {"\x1b[<0;1;1M", {0, 0, 1}, {4, 9, 1}},
      {"\x1b[<35;12;7M", {88, 48, 0}, {92, 124, 0}},
      {"\x1b[<35;80;25M", {632, 192, 0}, {636, 470, 0}},
      {"\x1b[<35;81;26M", {632, 192, 0}, {639, 479, 0}},
      {"\x1b[<0;300000000;5M", {632, 32, 1}, {639, 86, 1}},
      {"\x1b[<0;5;2147483647M", {32, 192, 1}, {36, 479, 1}},
      {"\x1b[<35;99999999999999999999;-7M", {0, 0, 0}, {4, 9, 0}},
  };
  const TerminalSize size;
  for (const Case& c : cases) {
    const TerminalMouse mouse = MouseAt(c.report);
    for (DisplayMode mode : {DisplayMode::kText, DisplayMode::kGraphics}) {
      const MouseStatus expected = mode == DisplayMode::kText ? c.text : c.graphics;
      const MouseStatus status = DriverMouseStatus(mouse, mode, size, WholeTerminal(size));
      EXPECT_EQ(status.x, expected.x) << testing::PrintToString(std::string(c.report));
      EXPECT_EQ(status.y, expected.y) << testing::PrintToString(std::string(c.report));
      EXPECT_EQ(status.buttons, expected.buttons) << testing::PrintToString(std::string(c.report));
    }
  }
}

// With reports in pixels a click on a graphics screen shown 1:1 reads the pixel pointed
// at, not the middle of its cell: here an image of 64 x 24 cells of 10 x 20 pixels from
// cell 34 of row 13, as in a 130 x 50 terminal.
TEST(TerminalLayout, PixelReportsReadThePixelPointedAt) {
  TerminalInputDecoder decoder;
  decoder.SetPixelReports(10, 20);
  std::deque<std::uint8_t> keys;
  const PictureArea image{33, 12, 64, 24};
  TerminalSize size;
  size.columns = 130;
  size.rows = 50;
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{320, 240}, std::pair{315, 233}, std::pair{639, 479}}) {
    // The terminal's pixels from 1: the image's pixel (x, y) is the terminal's
    // (330 + x + 1, 240 + y + 1).
    decoder.Feed("\x1b[<35;" + std::to_string(331 + x) + ";" + std::to_string(241 + y) + "M");
    decoder.Decode(keys, false);
    const MouseStatus status = DriverMouseStatus(decoder.mouse, DisplayMode::kGraphics, size, image);
    EXPECT_EQ(status.x, x) << x << "," << y;
    EXPECT_EQ(status.y, y) << x << "," << y;
  }
}

// In a larger terminal the text screen stands in the middle (an odd spare cell goes
// right and down), and the mouse reads the text cell under it; the graphics screen's
// pixels spread over the whole terminal as dots, or over an image's cells.
TEST(TerminalLayout, LargerTerminalsCentreTheTextAndSpreadThePicture) {
  struct Case {
    TerminalSize size;
    PictureArea picture;
    const char* report;
    MouseStatus text, graphics;
  };
  const TerminalSize wide{160, 50};
  const TerminalSize odd{81, 26};
  const Case cases[] = {
      {wide, WholeTerminal(wide), "\x1b[<0;41;13M", {0, 0, 1}, {162, 120, 1}},
      {wide, WholeTerminal(wide), "\x1b[<0;120;37M", {632, 192, 1}, {478, 350, 1}},
      {wide, WholeTerminal(wide), "\x1b[<0;1;1M", {0, 0, 1}, {2, 4, 1}},
      {odd, WholeTerminal(odd), "\x1b[<0;1;1M", {0, 0, 1}, {3, 9, 1}},
      {odd, WholeTerminal(odd), "\x1b[<0;81;26M", {632, 192, 1}, {636, 470, 1}},
      // An image of 80 x 24 cells at column 41, row 13 (from 1) of the wide terminal.
      {wide, PictureArea{40, 12, 80, 24}, "\x1b[<0;41;13M", {0, 0, 1}, {4, 10, 1}},
      {wide, PictureArea{40, 12, 80, 24}, "\x1b[<0;1;1M", {0, 0, 1}, {0, 0, 1}},
      {wide, PictureArea{40, 12, 80, 24}, "\x1b[<0;160;50M", {632, 192, 1}, {639, 479, 1}},
  };
  for (const Case& c : cases) {
    const TerminalMouse mouse = MouseAt(c.report);
    const std::string where = std::to_string(c.size.columns) + "x" + std::to_string(c.size.rows) + " " +
                              testing::PrintToString(std::string(c.report));
    const MouseStatus text = DriverMouseStatus(mouse, DisplayMode::kText, c.size, c.picture);
    const MouseStatus graphics = DriverMouseStatus(mouse, DisplayMode::kGraphics, c.size, c.picture);
    EXPECT_EQ(text.x, c.text.x) << where;
    EXPECT_EQ(text.y, c.text.y) << where;
    EXPECT_EQ(graphics.x, c.graphics.x) << where;
    EXPECT_EQ(graphics.y, c.graphics.y) << where;
  }
  // Before any report: where the driver starts, whatever the cell the decoder starts at.
  for (DisplayMode mode : {DisplayMode::kText, DisplayMode::kGraphics}) {
    const MouseStatus status = DriverMouseStatus(TerminalMouse{}, mode, wide, PictureArea{40, 12, 80, 24});
    EXPECT_EQ(status.x, 0);
    EXPECT_EQ(status.y, 0);
  }
}

}  // namespace
}  // namespace vorna
