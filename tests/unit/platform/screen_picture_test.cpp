#include "platform/screen_picture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/display.h"

namespace vorna {
namespace {

class ScreenPictureTest : public testing::Test {
 protected:
  void SetUp() override {
    display->cells.fill(TextCell{' ', MakeAttribute(15, 1)});  // white on blue
    display->cursorColumn = 3;
    display->cursorRow = 2;
  }
  // Pixel (x, line) of a text cell, both from 0.
  std::uint32_t At(int column, int row, int x, int line) const {
    return pixels[static_cast<std::size_t>((row - 1) * kCellHeight + line) * kGraphicsWidth +
                  (column - 1) * kCellWidth + x];
  }

  std::unique_ptr<DisplayState> display = std::make_unique<DisplayState>();
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kGraphicsWidth * kGraphicsHeight);
};

TEST_F(ScreenPictureTest, DrawsTheCursorAndThePointerOverTheCells) {
  ScreenOverlay overlay;
  overlay.cursorVisible = true;
  overlay.pointerVisible = true;
  overlay.pointerColumn = 5;
  overlay.pointerRow = 2;
  RenderScreen(*display, overlay, pixels.data());
  EXPECT_EQ(At(1, 1, 0, 0), kVgaPalette[1]);
  // The cursor: an underline on lines 13 and 14 of its cell, in the text colour.
  EXPECT_EQ(At(3, 2, 4, 12), kVgaPalette[1]);
  EXPECT_EQ(At(3, 2, 4, 13), kVgaPalette[15]);
  EXPECT_EQ(At(3, 2, 7, 14), kVgaPalette[15]);
  EXPECT_EQ(At(3, 2, 4, 15), kVgaPalette[1]);
  // The pointer: the colours' low three bits inverted, the bright bit kept (15 on 1
  // becomes 8 on 6).
  EXPECT_EQ(At(5, 2, 0, 0), kVgaPalette[6]);

  overlay.cursorVisible = false;
  RenderTextCell(*display, overlay, 3, 2, pixels.data());
  EXPECT_EQ(At(3, 2, 4, 13), kVgaPalette[1]);
}

TEST_F(ScreenPictureTest, GlyphsInTheirCellsTextColourOnBackground) {
  display->Cell(80, 25) = TextCell{0xDB, MakeAttribute(14, 4)};  // a full block, yellow on red
  display->Cell(79, 25) = TextCell{'_', MakeAttribute(10, 0)};   // an underscore, light green on black
  RenderScreen(*display, ScreenOverlay{}, pixels.data());
  for (int line = 0; line < kCellHeight; ++line) {
    for (int x = 0; x < kCellWidth; ++x) ASSERT_EQ(At(80, 25, x, line), kVgaPalette[14]) << x << "," << line;
  }
  int lit = 0;
  for (int line = 0; line < kCellHeight; ++line) {
    for (int x = 0; x < kCellWidth; ++x) {
      std::uint32_t pixel = At(79, 25, x, line);
      ASSERT_TRUE(pixel == kVgaPalette[10] || pixel == kVgaPalette[0]);
      if (pixel == kVgaPalette[10]) {
        ++lit;
        EXPECT_GE(line, kCellHeight / 2) << "an underscore lies in the cell's lower half";
      }
    }
  }
  EXPECT_GT(lit, 0);
}

// The pointer's look is the same wherever a front end shows the cell; without the
// pointer, or off its cell, a cell shows its own attribute.
TEST_F(ScreenPictureTest, PointerLookOfEveryAttribute) {
  ScreenOverlay overlay;
  overlay.pointerVisible = true;
  overlay.pointerColumn = 7;
  overlay.pointerRow = 9;
  for (int text = 0; text < 16; ++text) {
    for (int background = 0; background < 8; ++background) {
      display->Cell(7, 9).attribute = MakeAttribute(text, background);
      display->Cell(8, 9).attribute = MakeAttribute(text, background);
      std::uint8_t shown = ShownAttribute(*display, overlay, 7, 9);
      EXPECT_EQ(TextColourOf(shown), (text & 8) | (7 - (text & 7))) << text << " on " << background;
      EXPECT_EQ(BackgroundOf(shown), 7 - background) << text << " on " << background;
      EXPECT_EQ(ShownAttribute(*display, overlay, 8, 9), MakeAttribute(text, background));
    }
  }
  overlay.pointerVisible = false;
  EXPECT_EQ(ShownAttribute(*display, overlay, 7, 9), display->Cell(7, 9).attribute);
}

// Every colour of the picture comes through the palette it is given, in both modes.
TEST_F(ScreenPictureTest, ColoursComeFromThePalette) {
  Palette reds{};
  for (int colour = 0; colour < 16; ++colour) reds[static_cast<std::size_t>(colour)] = 0x110000u * colour;
  ScreenOverlay overlay;
  overlay.cursorVisible = true;
  overlay.pointerVisible = true;
  overlay.pointerColumn = 5;
  overlay.pointerRow = 2;
  RenderScreen(*display, overlay, pixels.data(), reds);
  EXPECT_EQ(At(1, 1, 0, 0), reds[1]);
  EXPECT_EQ(At(3, 2, 4, 13), reds[15]);
  EXPECT_EQ(At(5, 2, 0, 0), reds[6]);

  display->mode = DisplayMode::kGraphics;
  for (int x = 0; x < 16; ++x) display->Pixel(x, 479) = static_cast<std::uint8_t>(x);
  RenderScreen(*display, overlay, pixels.data(), reds);
  for (int x = 0; x < 16; ++x) EXPECT_EQ(pixels[479 * kGraphicsWidth + x], reds[static_cast<std::size_t>(x)]) << x;
  EXPECT_EQ(pixels[0], reds[0]);
}

}  // namespace
}  // namespace vorna
