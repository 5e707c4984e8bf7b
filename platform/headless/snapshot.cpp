#include "platform/headless/snapshot.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

#include "platform/colours.h"
#include "platform/cp852.h"

namespace vorna {
namespace {

bool WriteFile(const std::string& path, const std::string& content) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(content.data(), 1, content.size(), file) == content.size();
  return std::fclose(file) == 0 && ok;
}

// libpng reports errors by a long jump back into these two functions; nothing with a
// destructor lives in their frames between setjmp and the jump.
bool WritePngRows(std::FILE* file, int width, int height, png_bytep* rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    palette[i].red = static_cast<png_byte>(kVgaPalette[i] >> 16);
    palette[i].green = static_cast<png_byte>(kVgaPalette[i] >> 8);
    palette[i].blue = static_cast<png_byte>(kVgaPalette[i]);
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

enum class ReadResult { kOk, kFailed, kNotIndexed };

ReadResult ReadPngHeader(std::FILE* file, png_structp& png, png_infop& info, png_uint_32& width,
                         png_uint_32& height) {
  png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return ReadResult::kFailed;
  info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) return ReadResult::kFailed;
  png_init_io(png, file);
  png_read_info(png, info);
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) return ReadResult::kNotIndexed;
  png_set_packing(png);
  png_read_update_info(png, info);
  width = png_get_image_width(png, info);
  height = png_get_image_height(png, info);
  return ReadResult::kOk;
}

bool ReadPngRows(png_structp png, png_bytep* rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  return true;
}

}  // namespace

std::string TextSnapshot(const DisplayState& display) {
  std::string out;
  out.reserve(kTextRows * (kTextColumns * 3 + 1));
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kTextColumns; ++column) {
      AppendUtf8(out, Cp852ToUnicode(display.Cell(column, row).character));
    }
    out += '\n';
  }
  return out;
}

std::string AttributeSnapshot(const DisplayState& display) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(kTextRows * (kTextColumns * 2 + 1) + 40);
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kTextColumns; ++column) {
      std::uint8_t attribute = display.Cell(column, row).attribute;
      out += kHex[TextColourOf(attribute)];
      out += kHex[BackgroundOf(attribute)];
    }
    out += '\n';
  }
  out += "cursor " + std::to_string(display.cursorColumn) + " " + std::to_string(display.cursorRow) + "\n";
  out += display.PointerShown() ? "pointer shown\n" : "pointer hidden\n";
  return out;
}

bool WriteIndexedPng(const std::string& path, const IndexedImage& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.indices.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
    return false;
  }
  std::vector<png_byte> pixels(image.indices.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = image.indices[i] & 0x0F;
  std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) rows[y] = pixels.data() + static_cast<std::size_t>(y) * image.width;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = WritePngRows(file, image.width, image.height, rows.data());
  return std::fclose(file) == 0 && ok;
}

bool ReadIndexedPng(const std::string& path, IndexedImage& image, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    error = "cannot open " + path;
    return false;
  }
  png_structp png = nullptr;
  png_infop info = nullptr;
  png_uint_32 width = 0, height = 0;
  ReadResult header = ReadPngHeader(file, png, info, width, height);
  bool ok = header == ReadResult::kOk && width > 0 && height > 0 && width <= 100000 && height <= 100000;
  if (ok) {
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.indices.assign(static_cast<std::size_t>(width) * height, 0);
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = image.indices.data() + static_cast<std::size_t>(y) * width;
    ok = ReadPngRows(png, rows.data());
  }
  if (png != nullptr) png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  if (!ok) error = header == ReadResult::kNotIndexed ? path + " is not a palette image" : "cannot read " + path;
  return ok;
}

long DiffIndexedImages(const IndexedImage& expected, const IndexedImage& actual, IndexedImage& diff) {
  if (expected.width != actual.width || expected.height != actual.height ||
      expected.indices.size() != actual.indices.size()) {
    return -1;
  }
  diff = IndexedImage{expected.width, expected.height, std::vector<std::uint8_t>(expected.indices.size())};
  long differing = 0;
  for (std::size_t i = 0; i < expected.indices.size(); ++i) {
    bool same = expected.indices[i] == actual.indices[i];
    differing += same ? 0 : 1;
    diff.indices[i] = !same ? kLightRed : expected.indices[i] != kBlack ? kDarkGrey : kBlack;
  }
  return differing;
}

bool WriteSnapshot(const DisplayState& display, const std::string& directory, const std::string& name,
                   std::string& failedPath) {
  std::string base = directory.empty() ? name : directory + "/" + name;
  if (display.mode == DisplayMode::kGraphics) {
    IndexedImage image{kGraphicsWidth, kGraphicsHeight,
                       std::vector<std::uint8_t>(display.pixels.begin(), display.pixels.end())};
    failedPath = base + ".png";
    return WriteIndexedPng(failedPath, image);
  }
  failedPath = base + ".txt";
  if (!WriteFile(failedPath, TextSnapshot(display))) return false;
  failedPath = base + ".attr";
  return WriteFile(failedPath, AttributeSnapshot(display));
}

}  // namespace vorna
