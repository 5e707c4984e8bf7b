#include <gtest/gtest.h>

#include <climits>

#include "graphics_test_support.h"
#include "platform/cp852.h"
#include "platform/fonts.h"

namespace vorna {
namespace {

using ImageTest = GraphicsTest;
using TextTest = GraphicsTest;

// A busy picture: every colour somewhere.
void DrawScenery() {
  for (int i = 0; i < 16; ++i) {
    SetFillStyle(kSolidFill, i);
    Bar(i * 40, 0, i * 40 + 39, 479);
    SetColor(15 - i);
    Line(0, i * 30, 639, 479 - i * 30);
    Circle(i * 40 + 20, 240, 15);
  }
}

TEST_F(ImageTest, SizeCoversTheBlockAndRefusesBlocksLargerThanTheScreen) {
  EXPECT_GE(ImageSize(0, 0, 15, 15), 256u);
  EXPECT_EQ(ImageSize(15, 15, 0, 0), ImageSize(0, 0, 15, 15));
  EXPECT_EQ(ImageSize(-100, -100, -85, -85), ImageSize(0, 0, 15, 15));
  EXPECT_GE(ImageSize(0, 0, 639, 479), 640u * 480u);
  EXPECT_EQ(ImageSize(0, 0, 640, 0), 0u);
  EXPECT_EQ(ImageSize(0, 0, 0, 480), 0u);
  EXPECT_EQ(ImageSize(INT_MIN, INT_MIN, INT_MAX, INT_MAX), 0u);

  ImageBuffer buffer(10, 1);
  GetImage(INT_MIN, 0, INT_MAX, 0, buffer);
  EXPECT_TRUE(buffer.empty());
  GetImage(0, 0, 15, 15, buffer);
  EXPECT_EQ(buffer.size(), ImageSize(0, 0, 15, 15));
}

TEST_F(ImageTest, CopiedBlocksReproduceTheScreenAndXorTwiceRestoresIt) {
  DrawScenery();
  ImageBuffer block;
  GetImage(300, 200, 363, 247, block);
  const auto screen = Display().pixels;

  // Exclusive-or twice at the same place, including places cut by every edge.
  for (auto [x, y] : {std::pair{10, 10}, {-30, 100}, {600, 100}, {100, -20}, {100, 450}, {-40, -40}, {620, 470}}) {
    PutImage(x, y, block, kXorPut);
    EXPECT_NE(Display().pixels, screen) << x << "," << y;
    PutImage(x, y, block, kXorPut);
    EXPECT_EQ(Display().pixels, screen) << x << "," << y;
  }

  // Copied elsewhere on a black screen, the block shows exactly what it was taken from.
  ClearDevice();
  PutImage(5, 7, block, kCopyPut);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      ASSERT_EQ(GetPixel(5 + x, 7 + y), screen[(200 + y) * kGraphicsWidth + 300 + x]) << x << "," << y;
    }
  }
  EXPECT_EQ(GetPixel(4, 7), 0);
  EXPECT_EQ(GetPixel(69, 7), 0);

  // Exclusive-or onto black is a copy.
  ImageBuffer copy;
  GetImage(5, 7, 68, 54, copy);
  ClearDevice();
  PutImage(5, 7, block, kXorPut);
  ImageBuffer again;
  GetImage(5, 7, 68, 54, again);
  EXPECT_EQ(again, copy);
}

TEST_F(ImageTest, BlocksPartlyOffTheScreenStoreBlackThereAndMalformedBuffersDrawNothing) {
  SetFillStyle(kSolidFill, 9);
  Bar(0, 0, 639, 479);
  ImageBuffer corner;
  GetImage(-2, -2, 1, 1, corner);
  ClearDevice();
  PutImage(10, 10, corner, kCopyPut);
  EXPECT_EQ(Picture(10, 10, 4, 4), (std::vector<std::string>{"....", "....", "..##", "..##"}));

  const auto screen = Display().pixels;
  for (const ImageBuffer& bad : {ImageBuffer{}, ImageBuffer{3, 0}, ImageBuffer{4, 0, 4, 0, 1, 2, 3}}) {
    PutImage(0, 0, bad, kXorPut);
  }
  EXPECT_EQ(Display().pixels, screen);
}

TEST_F(TextTest, DrawsTheDegreeSignOfByte248InTheCurrentColourOverTheBackground) {
  SetColor(14);
  OutTextXY(2, 3, "\xF8");
  EXPECT_EQ(Picture(2, 3, 8, 8), (std::vector<std::string>{
                                     "..###...",
                                     ".##.##..",
                                     ".##.##..",
                                     "..###...",
                                     "........",
                                     "........",
                                     "........",
                                     "........",
                                 }));
  EXPECT_EQ(GetPixel(4, 3), 14);
  SetFillStyle(kSolidFill, 1);
  Bar(100, 100, 120, 120);
  OutTextXY(102, 103, "\xF8");
  EXPECT_EQ(GetPixel(104, 103), 14);
  EXPECT_EQ(GetPixel(102, 103), 1);  // the background shows between the strokes
  EXPECT_EQ("5°"_cp, "5\xF8");
}

TEST_F(TextTest, CharactersStandEightPixelsApartInTheFont) {
  const std::string_view text = "M4 ąŁ"_cp;
  SetColor(2);
  OutTextXY(100, 50, text);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph8x8& glyph = kGraphicsFont8x8[static_cast<std::uint8_t>(text[i])];
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        const bool set = glyph[row] & (0x80 >> column);
        ASSERT_EQ(GetPixel(100 + 8 * static_cast<int>(i) + column, 50 + row), set ? 2 : 0) << i;
      }
    }
  }
  EXPECT_EQ(LitPixels().size(), [&] {
    std::size_t bits = 0;
    for (char c : text) {
      for (std::uint8_t row : kGraphicsFont8x8[static_cast<std::uint8_t>(c)]) bits += __builtin_popcount(row);
    }
    return bits;
  }());
}

// Text cut by an edge shows exactly the pixels that the same text wholly on the screen has
// at the corresponding places.
TEST_F(TextTest, TextIsClippedPixelByPixelAtEveryEdge) {
  const std::string_view text = "WĘŻ#@"_cp;  // 40 pixels wide
  OutTextXY(300, 200, text);
  const std::vector<std::string> whole = Picture(300, 200, 40, 8);
  struct Case {
    int x, y;
  };
  for (const Case c : {Case{-13, 100}, {611, 100}, {100, -5}, {100, 475}, {-37, -7}, {636, 477}}) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    ClearDevice();
    OutTextXY(c.x, c.y, text);
    std::size_t expectedLit = 0;
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 40; ++column) {
        const bool set = whole[row][column] == '#';
        if (OnScreen({c.x + column, c.y + row})) {
          expectedLit += set;
          ASSERT_EQ(GetPixel(c.x + column, c.y + row) != 0, set) << column << "," << row;
        }
      }
    }
    EXPECT_EQ(LitPixels().size(), expectedLit);
  }
  ClearDevice();
  OutTextXY(INT_MAX - 3, 0, text);
  OutTextXY(INT_MIN, 0, text);
  OutTextXY(0, INT_MIN, text);
  OutTextXY(0, INT_MAX, text);
  OutTextXY(600, 0, std::string(100000, 'X'));
  std::size_t bitsOfX = 0;
  for (std::uint8_t row : kGraphicsFont8x8['X']) bitsOfX += __builtin_popcount(row);
  EXPECT_EQ(LitPixels().size(), 5 * bitsOfX);  // only the five X that fit at the right
}

}  // namespace
}  // namespace vorna
