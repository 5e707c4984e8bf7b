#include "tests/support/framebuffer_snapshot.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "platform/display.h"

namespace vorna::testing {
namespace {

using Pixels = std::vector<std::uint8_t>;

std::string SourcePath(const std::string& path) {
  const char* root = std::getenv("VORNA_SOURCE_DIR");
  return root ? std::string(root) + "/" + path : path;
}

bool WritePng(const std::string& path, const Pixels& pixels) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, kGraphicsWidth, kGraphicsHeight, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    palette[i].red = static_cast<png_byte>(kVgaPalette[i] >> 16);
    palette[i].green = static_cast<png_byte>(kVgaPalette[i] >> 8);
    palette[i].blue = static_cast<png_byte>(kVgaPalette[i]);
  }
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  for (int y = 0; y < kGraphicsHeight; ++y) {
    png_write_row(png, const_cast<png_bytep>(pixels.data() + y * kGraphicsWidth));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

// The palette indices of an 8-bit indexed 640 x 480 PNG; empty when it is not one.
Pixels ReadPng(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return {};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  Pixels pixels;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return {};
  }
  png_init_io(png, file);
  png_read_info(png, info);
  if (png_get_image_width(png, info) == kGraphicsWidth && png_get_image_height(png, info) == kGraphicsHeight &&
      png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE) {
    png_set_packing(png);  // fewer than 8 bits per index come out as one byte each
    png_read_update_info(png, info);
    pixels.resize(static_cast<std::size_t>(kGraphicsWidth) * kGraphicsHeight);
    for (int y = 0; y < kGraphicsHeight; ++y) png_read_row(png, pixels.data() + y * kGraphicsWidth, nullptr);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return pixels;
}

}  // namespace

::testing::AssertionResult FramebufferMatches(const std::string& path) {
  const auto& screen = Display().pixels;
  const Pixels actual(screen.begin(), screen.end());
  const std::string expectedPath = SourcePath(path);
  const char* update = std::getenv("VORNA_UPDATE_SNAPSHOTS");
  if (update && std::string(update) == "1") {
    std::filesystem::create_directories(std::filesystem::path(expectedPath).parent_path());
    if (!WritePng(expectedPath, actual)) return ::testing::AssertionFailure() << "cannot write " << expectedPath;
    return ::testing::AssertionSuccess();
  }
  const Pixels expected = ReadPng(expectedPath);
  if (expected.empty()) {
    return ::testing::AssertionFailure() << "no readable 640 x 480 indexed PNG at " << expectedPath
                                         << " (VORNA_UPDATE_SNAPSHOTS=1 writes it)";
  }
  int differing = 0, left = kGraphicsWidth, top = kGraphicsHeight, right = -1, bottom = -1;
  std::ostringstream first;
  for (int y = 0; y < kGraphicsHeight; ++y) {
    for (int x = 0; x < kGraphicsWidth; ++x) {
      const auto i = static_cast<std::size_t>(y * kGraphicsWidth + x);
      if (expected[i] == actual[i]) continue;
      if (differing < 8) {
        first << " (" << x << "," << y << "): " << int{expected[i]} << " -> " << int{actual[i]};
      }
      ++differing;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  const std::string name = std::filesystem::path(path).stem().string();
  const std::string kept = (std::filesystem::temp_directory_path() / ("vorna-" + name + ".actual.png")).string();
  WritePng(kept, actual);
  return ::testing::AssertionFailure() << differing << " pixels differ from " << path << " within (" << left << ","
                                       << top << ")-(" << right << "," << bottom << "); first:" << first.str()
                                       << "; produced image kept as " << kept;
}

void ClearFramebuffer() { Display().pixels.fill(0); }

int CountPixels(int colour) {
  const auto& pixels = Display().pixels;
  return static_cast<int>(std::count(pixels.begin(), pixels.end(), static_cast<std::uint8_t>(colour)));
}

}  // namespace vorna::testing
