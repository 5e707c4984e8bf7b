// The window's picture of a headless snapshot, drawn here on its own from the snapshot
// files (the text cells with the 8 x 16 font, or the graphics pixels), scaled by the
// largest whole factor that fits the screenshot and centred on black; compared pixel by
// pixel. The blinking text cursor may be in either phase.
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp852.h"
#include "platform/display.h"
#include "platform/fonts.h"
#include "tools/windowtest/windowtest.h"

namespace vorna {
namespace {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

bool ReadPng(const std::string& path, Image& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
  png.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) return false;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    image.pixels[i] = (std::uint32_t{rgb[3 * i]} << 16) | (std::uint32_t{rgb[3 * i + 1]} << 8) | rgb[3 * i + 2];
  }
  return true;
}

// A text snapshot as the window must show it.
struct TextSnapshot {
  std::array<std::array<std::uint8_t, 80>, 25> characters{};
  std::array<std::array<std::uint8_t, 80>, 25> attributes{};
  int cursorColumn = 1, cursorRow = 1;
  bool pointerShown = false;
};

bool ReadTextSnapshot(const std::string& base, TextSnapshot& snapshot) {
  std::ifstream text(base + ".txt"), attr(base + ".attr");
  if (!text || !attr) return false;
  std::string line;
  for (int row = 0; row < 25; ++row) {
    if (!std::getline(text, line)) return false;
    std::size_t pos = 0;
    for (int column = 0; column < 80; ++column) {
      if (pos >= line.size()) return false;
      int byte = UnicodeToCp852(DecodeUtf8(line, pos));
      snapshot.characters[row][column] = static_cast<std::uint8_t>(byte < 0 ? '?' : byte);
    }
  }
  for (int row = 0; row < 25; ++row) {
    if (!std::getline(attr, line) || line.size() != 160) return false;
    for (int column = 0; column < 80; ++column) {
      snapshot.attributes[row][column] =
          static_cast<std::uint8_t>(std::stoi(line.substr(2 * column, 2), nullptr, 16));
    }
  }
  std::string word, state;
  if (!(attr >> word >> snapshot.cursorColumn >> snapshot.cursorRow) || word != "cursor") return false;
  if (!(attr >> word >> state) || word != "pointer") return false;
  snapshot.pointerShown = state == "shown";
  return true;
}

// Snapshot cell attributes are "fb": text colour in the high digit, background in the low.
std::uint32_t Foreground(std::uint8_t attr) { return kVgaPalette[attr >> 4]; }
std::uint32_t Background(std::uint8_t attr) { return kVgaPalette[attr & 0x07]; }

// The expected picture, and per pixel the other colour allowed (the cursor's).
struct Expected {
  Image image;
  std::vector<std::int64_t> alternative;  // -1: none
};

Expected DrawText(const TextSnapshot& snapshot, int mouseX, int mouseY) {
  Expected expected;
  expected.image.width = 640;
  expected.image.height = 400;
  expected.image.pixels.assign(640 * 400, 0);
  expected.alternative.assign(640 * 400, -1);
  for (int row = 0; row < 25; ++row) {
    for (int column = 0; column < 80; ++column) {
      std::uint8_t attr = snapshot.attributes[row][column];
      if (snapshot.pointerShown && mouseX >= 0 && column == mouseX / 8 && row == mouseY / 8) {
        // The driver's pointer swaps the colours' low three bits (0x77 on the PC attribute).
        attr = static_cast<std::uint8_t>(attr ^ 0x77);
      }
      const Glyph8x16& glyph = kTextFont8x16[snapshot.characters[row][column]];
      for (int line = 0; line < 16; ++line) {
        for (int bit = 0; bit < 8; ++bit) {
          std::size_t at = static_cast<std::size_t>(row * 16 + line) * 640 + column * 8 + bit;
          expected.image.pixels[at] = (glyph[line] >> (7 - bit)) & 1 ? Foreground(attr) : Background(attr);
          bool cursorLine = line == 13 || line == 14;
          if (cursorLine && column + 1 == snapshot.cursorColumn && row + 1 == snapshot.cursorRow) {
            expected.alternative[at] = Foreground(attr);
          }
        }
      }
    }
  }
  return expected;
}

std::string CellText(const TextSnapshot& snapshot, int column, int row) {
  char32_t c = Cp852ToUnicode(snapshot.characters[row][column]);
  std::string utf8;
  if (c < 0x80) {
    utf8 += static_cast<char>(c);
  } else if (c < 0x800) {
    utf8 += static_cast<char>(0xC0 | (c >> 6));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    utf8 += static_cast<char>(0xE0 | (c >> 12));
    utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  }
  return utf8;
}

}  // namespace

int CheckScreenshot(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: vorna-windowtest check SNAPSHOT SCREENSHOT.png [MOUSE_X MOUSE_Y]\n");
    return 2;
  }
  std::string base = argv[0];
  int mouseX = argc == 4 ? std::atoi(argv[2]) : -1;
  int mouseY = argc == 4 ? std::atoi(argv[3]) : -1;

  Image shot;
  if (!ReadPng(argv[1], shot)) {
    std::fprintf(stderr, "vorna-windowtest: cannot read %s\n", argv[1]);
    return 2;
  }
  Expected expected;
  TextSnapshot text;
  bool isText = false;
  if (std::ifstream(base + ".png")) {
    if (!ReadPng(base + ".png", expected.image) || expected.image.width != 640 || expected.image.height != 480) {
      std::fprintf(stderr, "vorna-windowtest: %s.png is not a 640 x 480 snapshot\n", base.c_str());
      return 2;
    }
    expected.alternative.assign(expected.image.pixels.size(), -1);
  } else if (ReadTextSnapshot(base, text)) {
    isText = true;
    expected = DrawText(text, mouseX, mouseY);
  } else {
    std::fprintf(stderr, "vorna-windowtest: no readable snapshot %s(.png|.txt/.attr)\n", base.c_str());
    return 2;
  }

  const Image& want = expected.image;
  int scale = std::max(1, std::min(shot.width / want.width, shot.height / want.height));
  int left = (shot.width - want.width * scale) / 2;
  int top = (shot.height - want.height * scale) / 2;
  long differing = 0;
  std::set<std::pair<int, int>> cells;  // (row, column) of differing text cells, or 8 x 8 blocks
  int minX = shot.width, minY = shot.height, maxX = -1, maxY = -1;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      int sx = x - left, sy = y - top;
      bool inside = sx >= 0 && sy >= 0 && sx < want.width * scale && sy < want.height * scale;
      std::uint32_t got = shot.At(x, y);
      if (!inside) {
        if (got != 0) {
          ++differing;
          minX = std::min(minX, x), minY = std::min(minY, y), maxX = std::max(maxX, x), maxY = std::max(maxY, y);
        }
        continue;
      }
      int px = sx / scale, py = sy / scale;
      std::size_t at = static_cast<std::size_t>(py) * want.width + px;
      if (got == want.pixels[at] || static_cast<std::int64_t>(got) == expected.alternative[at]) continue;
      ++differing;
      minX = std::min(minX, x), minY = std::min(minY, y), maxX = std::max(maxX, x), maxY = std::max(maxY, y);
      cells.insert({isText ? py / 16 : py / 8, px / 8});
    }
  }
  if (differing == 0) return 0;
  std::printf("%ld pixels differ (window %d x %d, screen at %d,%d scaled %d), in window pixels %d,%d to %d,%d\n",
              differing, shot.width, shot.height, left, top, scale, minX, minY, maxX, maxY);
  int shown = 0;
  for (auto [row, column] : cells) {
    if (++shown > 12) break;
    if (isText) {
      std::printf("  cell column %d row %d: expected '%s' attribute %02x\n", column + 1, row + 1,
                  CellText(text, column, row).c_str(), text.attributes[row][column]);
    } else {
      std::printf("  8 x 8 block at pixel %d,%d\n", column * 8, row * 8);
    }
  }
  return 1;
}

}  // namespace vorna
