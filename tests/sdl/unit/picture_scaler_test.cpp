// The window's smooth scaling of the screen's picture to sizes between whole scales and
// below 1x.
#include "platform/sdl/picture_scaler.h"

#include <gtest/gtest.h>

#include <vector>

namespace vorna {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF, kBlue = 0x0000AA;

// A picture of `width` x `height` in blue with white columns where `whiteColumn` says.
std::vector<std::uint32_t> Columns(int width, int height, bool (*whiteColumn)(int)) {
  std::vector<std::uint32_t> picture(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture[static_cast<std::size_t>(y) * width + x] = whiteColumn(x) ? kWhite : kBlue;
  }
  return picture;
}

std::vector<std::uint32_t> ScaleAll(const std::vector<std::uint32_t>& picture, int width, int height, int toWidth,
                                    int toHeight) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(toWidth) * toHeight, 0x123456);
  PictureScaler scaler;
  scaler.Scale(picture.data(), width, height, toWidth, toHeight, {0, 0, toWidth, toHeight}, out.data(), toWidth);
  return out;
}

TEST(PictureScaler, PlainAreasKeepTheirColour) {
  const std::vector<std::uint32_t> blue(640 * 480, kBlue);
  for (auto [toWidth, toHeight] : {std::pair{400, 300}, {933, 700}, {1440, 1080}, {1, 1}}) {
    for (std::uint32_t pixel : ScaleAll(blue, 640, 480, toWidth, toHeight)) {
      ASSERT_EQ(pixel, kBlue) << toWidth << "x" << toHeight;
    }
  }
}

// 2.5 times: every picture pixel is two whole window pixels and half of a third, so the
// window shows sharp blocks with one blended pixel between two colours.
TEST(PictureScaler, EnlargedPixelsStaySharpBlocks) {
  const std::vector<std::uint32_t> picture = Columns(4, 1, [](int x) { return x % 2 == 1; });
  const std::vector<std::uint32_t> out = ScaleAll(picture, 4, 1, 10, 1);
  const std::uint32_t half = 0x8080D5;  // blue and white half and half, rounded
  const std::vector<std::uint32_t> expected = {kBlue, kBlue, half, kWhite, kWhite, kBlue, kBlue, half, kWhite, kWhite};
  EXPECT_EQ(out, expected);
}

// Reduced, a one-pixel line is never dropped: it darkens or lightens the window pixel it
// falls in.
TEST(PictureScaler, ReducedLinesAreKept) {
  const std::vector<std::uint32_t> picture = Columns(640, 4, [](int x) { return x == 321; });
  const std::vector<std::uint32_t> out = ScaleAll(picture, 640, 4, 400, 3);
  for (int y = 0; y < 3; ++y) {
    int lighter = 0;
    for (int x = 0; x < 400; ++x) lighter += out[static_cast<std::size_t>(y) * 400 + x] != kBlue;
    EXPECT_GE(lighter, 1) << "row " << y;
    EXPECT_LE(lighter, 2) << "row " << y;
  }
}

// Drawing only the part a change reaches gives the same pixels as drawing it all.
TEST(PictureScaler, ChangedPartAsTheWhole) {
  std::vector<std::uint32_t> picture = Columns(640, 480, [](int x) { return x % 7 == 0; });
  const std::vector<std::uint32_t> before = ScaleAll(picture, 640, 480, 933, 700);
  const PixelRect changed{100, 200, 3, 2};
  for (int y = changed.top; y < changed.top + changed.height; ++y) {
    for (int x = changed.left; x < changed.left + changed.width; ++x) picture[static_cast<std::size_t>(y) * 640 + x] = 0xFF0000;
  }
  std::vector<std::uint32_t> partly = before;
  const PixelRect area = PictureScaler::TargetArea(changed, 640, 480, 933, 700);
  PictureScaler scaler;
  scaler.Scale(picture.data(), 640, 480, 933, 700, area, partly.data(), 933);
  EXPECT_EQ(partly, ScaleAll(picture, 640, 480, 933, 700));
  EXPECT_LE(area.width, 8);
  EXPECT_LE(area.height, 6);
}

}  // namespace
}  // namespace vorna
