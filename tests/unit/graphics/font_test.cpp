#include <gtest/gtest.h>

#include <bit>

#include "platform/cp852.h"
#include "platform/fonts.h"

namespace vorna {
namespace {

template <std::size_t H>
bool Blank(const std::array<std::uint8_t, H>& glyph) {
  for (std::uint8_t row : glyph) {
    if (row) return false;
  }
  return true;
}

bool ShowsBlank(int byte) { return byte == 0 || byte == ' ' || byte == 0xFF; }

TEST(Fonts, EveryByteButTheBlanksHasAGlyphInBothFonts) {
  for (int b = 0; b < 256; ++b) {
    EXPECT_EQ(Blank(kTextFont8x16[b]), ShowsBlank(b)) << b;
    EXPECT_EQ(Blank(kGraphicsFont8x8[b]), ShowsBlank(b)) << b;
  }
  // Characters the code page holds twice look the same; different ones differ.
  for (int a = 1; a < 256; ++a) {
    for (int b = a + 1; b < 255; ++b) {
      const bool same = Cp852ToUnicode(a) == Cp852ToUnicode(b) || (a == '-' && b == 0xF0);
      EXPECT_EQ(kTextFont8x16[a] == kTextFont8x16[b], same) << a << " " << b;
      EXPECT_EQ(kGraphicsFont8x8[a] == kGraphicsFont8x8[b], same) << a << " " << b;
    }
  }
}

// Box-drawing characters meet their neighbours: a line leaving a cell through a side
// arrives at the same pixels on the other side of the next cell.
template <std::size_t H>
void CheckBoxEdges(const std::array<std::array<std::uint8_t, H>, 256>& font, int middle) {
  const std::string_view boxes = "│┤╣║╗╝┐└┴┬├─┼╚╔╩╦╠═╬┘┌"_cp;
  auto column = [&](int b, int bit) {
    std::uint32_t rows = 0;
    for (std::size_t r = 0; r < H; ++r) rows |= ((font[b][r] >> bit) & 1u) << r;
    return rows;
  };
  const std::uint32_t single = 1u << middle;
  const std::uint32_t twin = (1u << (middle - 1)) | (1u << (middle + 1));
  for (char c : boxes) {
    const int b = static_cast<std::uint8_t>(c);
    for (std::uint32_t side : {column(b, 7), column(b, 0)}) {
      EXPECT_TRUE(side == 0 || side == single || side == twin) << b;
    }
    for (std::uint8_t edge : {font[b][0], font[b][H - 1]}) {
      EXPECT_TRUE(edge == 0 || edge == 0x18 || edge == 0x66) << b;
    }
  }
  // A single horizontal continues through a cross and into a tee: same row, full width.
  EXPECT_EQ(font[0xC4][middle], 0xFF);
  EXPECT_EQ(font[0xC5][middle], 0xFF);
  EXPECT_EQ(column(0xC3, 0), single);
}

TEST(Fonts, BoxDrawingLinesJoinAcrossCells) {
  CheckBoxEdges(kTextFont8x16, 7);
  CheckBoxEdges(kGraphicsFont8x8, 4);
}

TEST(Fonts, BlocksFillTheirPartOfTheCell) {
  for (std::size_t r = 0; r < 16; ++r) {
    EXPECT_EQ(kTextFont8x16[0xDB][r], 0xFF);
    EXPECT_EQ(kTextFont8x16[0xDF][r], r < 8 ? 0xFF : 0x00);
    EXPECT_EQ(kTextFont8x16[0xDC][r], r < 8 ? 0x00 : 0xFF);
  }
  // Light, medium and dark shades.
  int lit[3] = {};
  for (int i = 0; i < 3; ++i) {
    for (std::uint8_t row : kTextFont8x16[0xB0 + i]) lit[i] += std::popcount(row);
  }
  EXPECT_EQ(lit[0], 32);
  EXPECT_EQ(lit[1], 64);
  EXPECT_EQ(lit[2], 96);
}

}  // namespace
}  // namespace vorna
