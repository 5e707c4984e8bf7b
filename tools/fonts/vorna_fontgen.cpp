// vorna-fontgen: writes the program's two fonts, platform/font_8x16.cpp (the text screen)
// and platform/font_8x8.cpp (the graphics screen's text), as tables in the source.
//
//   vorna-fontgen [--fonts DIR] OUTPUT_DIR
//
// It reads two Linux console fonts of Debian's console-setup-linux package (by default
// from /usr/share/consolefonts): Uni2-VGA16.psf.gz (8 x 16) and Uni2-VGA8.psf.gz (8 x 8).
// Both carry a Unicode table; each code page 852 byte is mapped to its Unicode character
// (platform/cp852.h) and takes the glyph the font gives that character.
//
// Licence of the fonts: Debian's copyright file for console-setup-linux
// (/usr/share/doc/console-setup-linux/copyright) states "All console fonts are public
// domain by nature."; the VGA fonts were built from the BDF font u_vga16.bdf, which its
// author released under this permission notice (copyright.fonts.gz beside it), kept here
// and in the generated files:
//
//   Copyright (c) 2000, 2001 by Dmitry Bolkhovityanov. Permission is hereby granted,
//   free of charge, to any person obtaining a copy of this software and associated
//   documentation files (the "Software"), to deal in the Software without restriction,
//   including without limitation the rights to use, copy, modify, merge, publish,
//   distribute, sublicense, and/or sell copies of the Software, and to permit persons to
//   whom the Software is furnished to do so, subject to the following conditions: The
//   above copyright notice and this permission notice shall be included in all copies or
//   substantial portions of the Software. THE SOFTWARE IS PROVIDED "AS IS", WITHOUT
//   WARRANTY OF ANY KIND, EXPRESS OR IMPLIED.
//
// Drawn here by hand rather than taken from the fonts:
//   - every box-drawing and block character, so that single and double lines join and
//     continue across cells (the fonts draw the double lines as single ones);
//   - the triangles of bytes 0x10, 0x11, 0x1E and 0x1F (the fonts show arrows instead);
//   - in 8 x 16, the house of byte 0x7F; the other PC symbols of bytes 1-31 that the
//     8 x 16 font lacks are the 8 x 8 font's glyphs stretched to 12 rows.
// The tool refuses to write a font in which a byte has no glyph or in which two
// different characters share one glyph (a sign of a stand-in the font substituted).
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp852.h"

namespace {

using Bitmap = std::vector<std::uint8_t>;  // one byte a row, bit 7 leftmost

struct ConsoleFont {
  int height = 0;
  std::vector<Bitmap> glyphs;
  std::map<char32_t, int> glyphOf;  // first glyph listed for each character
};

[[noreturn]] void Fail(const std::string& message) {
  std::cerr << "vorna-fontgen: " << message << "\n";
  std::exit(1);
}

std::string ReadGzip(const std::string& path) {
  if (path.find('\'') != std::string::npos) Fail("unsupported path: " + path);
  std::ifstream probe(path, std::ios::binary);
  if (!probe) Fail("cannot open " + path);
  FILE* pipe = popen(("gzip -dc '" + path + "'").c_str(), "r");
  if (!pipe) Fail("cannot run gzip for " + path);
  std::string data;
  char chunk[65536];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) data.append(chunk, n);
  if (pclose(pipe) != 0 || data.empty()) Fail("cannot decompress " + path);
  return data;
}

std::uint32_t Le32(const std::string& d, std::size_t at) {
  if (at + 4 > d.size()) Fail("truncated font");
  return static_cast<std::uint8_t>(d[at]) | static_cast<std::uint8_t>(d[at + 1]) << 8 |
         static_cast<std::uint8_t>(d[at + 2]) << 16 | static_cast<std::uint32_t>(static_cast<std::uint8_t>(d[at + 3])) << 24;
}

// PC Screen Font, version 1 or 2, 8 pixels wide, with its Unicode table.
ConsoleFont LoadFont(const std::string& path) {
  const std::string d = ReadGzip(path);
  ConsoleFont font;
  auto byte = [&](std::size_t at) -> std::uint8_t {
    if (at >= d.size()) Fail("truncated font " + path);
    return static_cast<std::uint8_t>(d[at]);
  };
  std::size_t count, glyphBytes, offset;
  if (byte(0) == 0x36 && byte(1) == 0x04) {
    const int mode = byte(2);
    if (!(mode & 0x02)) Fail(path + " has no Unicode table");
    font.height = byte(3);
    count = (mode & 0x01) ? 512 : 256;
    glyphBytes = font.height;
    offset = 4;
    for (std::size_t g = 0; g < count; ++g) {
      font.glyphs.emplace_back(d.begin() + offset + g * glyphBytes, d.begin() + offset + (g + 1) * glyphBytes);
    }
    std::size_t at = offset + count * glyphBytes;
    for (std::size_t g = 0; g < count; ++g) {
      bool sequences = false;
      for (;;) {
        const std::uint16_t u = byte(at) | byte(at + 1) << 8;
        at += 2;
        if (u == 0xFFFF) break;
        if (u == 0xFFFE) sequences = true;
        if (!sequences) font.glyphOf.emplace(u, static_cast<int>(g));
      }
    }
  } else if (Le32(d, 0) == 0x864AB572) {
    const std::uint32_t headerSize = Le32(d, 8), flags = Le32(d, 12);
    count = Le32(d, 16);
    glyphBytes = Le32(d, 20);
    font.height = static_cast<int>(Le32(d, 24));
    if (Le32(d, 28) != 8) Fail(path + " is not 8 pixels wide");
    if (!(flags & 1)) Fail(path + " has no Unicode table");
    offset = headerSize;
    for (std::size_t g = 0; g < count; ++g) {
      if (offset + (g + 1) * glyphBytes > d.size()) Fail("truncated font " + path);
      font.glyphs.emplace_back(d.begin() + offset + g * glyphBytes, d.begin() + offset + (g + 1) * glyphBytes);
    }
    std::size_t at = offset + count * glyphBytes;
    for (std::size_t g = 0; g < count && at < d.size(); ++g) {
      std::size_t end = d.find('\xFF', at);
      if (end == std::string::npos) end = d.size();
      std::string_view entry(d.data() + at, end - at);
      entry = entry.substr(0, entry.find('\xFE'));
      for (std::size_t pos = 0; pos < entry.size();) font.glyphOf.emplace(vorna::DecodeUtf8(entry, pos), static_cast<int>(g));
      at = end + 1;
    }
  } else {
    Fail(path + " is not a PC Screen Font");
  }
  if (font.height != 8 && font.height != 16) Fail(path + ": unexpected height");
  return font;
}

Bitmap FromArt(std::initializer_list<std::string_view> rows) {
  Bitmap bitmap;
  for (std::string_view row : rows) {
    std::uint8_t bits = 0;
    for (int c = 0; c < 8; ++c) {
      if (row[c] == '#') bits |= 0x80 >> c;
    }
    bitmap.push_back(bits);
  }
  return bitmap;
}

// Box-drawing characters by five rows: the rows above the lines, the upper line of a
// double horizontal, the single horizontal, the lower line of a double horizontal, and
// the rows below. The rows above and below repeat to fill the cell: 8 x 16 has the
// horizontals on rows 6, 7 and 8, 8 x 8 on rows 3, 4 and 5.
struct BoxArt {
  char32_t character;
  std::array<std::string_view, 5> rows;
};
constexpr std::array<BoxArt, 22> kBoxes = {{
    {U'│', {"...##...", "...##...", "...##...", "...##...", "...##..."}},
    {U'┤', {"...##...", "...##...", "#####...", "...##...", "...##..."}},
    {U'╣', {".##..##.", "###..##.", ".....##.", "###..##.", ".##..##."}},
    {U'║', {".##..##.", ".##..##.", ".##..##.", ".##..##.", ".##..##."}},
    {U'╗', {"........", "#######.", ".....##.", "###..##.", ".##..##."}},
    {U'╝', {".##..##.", "###..##.", ".....##.", "#######.", "........"}},
    {U'┐', {"........", "........", "#####...", "...##...", "...##..."}},
    {U'└', {"...##...", "...##...", "...#####", "........", "........"}},
    {U'┴', {"...##...", "...##...", "########", "........", "........"}},
    {U'┬', {"........", "........", "########", "...##...", "...##..."}},
    {U'├', {"...##...", "...##...", "...#####", "...##...", "...##..."}},
    {U'─', {"........", "........", "########", "........", "........"}},
    {U'┼', {"...##...", "...##...", "########", "...##...", "...##..."}},
    {U'╚', {".##..##.", ".##..###", ".##.....", ".#######", "........"}},
    {U'╔', {"........", ".#######", ".##.....", ".##..###", ".##..##."}},
    {U'╩', {".##..##.", "###..###", "........", "########", "........"}},
    {U'╦', {"........", "########", "........", "###..###", ".##..##."}},
    {U'╠', {".##..##.", ".##..###", ".##.....", ".##..###", ".##..##."}},
    {U'═', {"........", "########", "........", "########", "........"}},
    {U'╬', {".##..##.", "###..###", "........", "###..###", ".##..##."}},
    {U'┘', {"...##...", "...##...", "#####...", "........", "........"}},
    {U'┌', {"........", "........", "...#####", "...##...", "...##..."}},
}};

std::optional<Bitmap> BoxGlyph(char32_t c, int height) {
  for (const BoxArt& box : kBoxes) {
    if (box.character != c) continue;
    const int middle = height == 16 ? 7 : 4;
    Bitmap bitmap;
    for (int row = 0; row < height; ++row) {
      const int band = row < middle - 1 ? 0 : row > middle + 1 ? 4 : row - middle + 2;
      bitmap.push_back(FromArt({box.rows[band]})[0]);
    }
    return bitmap;
  }
  return std::nullopt;
}

std::optional<Bitmap> BlockGlyph(char32_t c, int height) {
  Bitmap bitmap(height, 0);
  for (int row = 0; row < height; ++row) {
    std::uint8_t& bits = bitmap[row];
    switch (c) {
      case U'█': bits = 0xFF; break;
      case U'▀': bits = row < height / 2 ? 0xFF : 0x00; break;
      case U'▄': bits = row >= height / 2 ? 0xFF : 0x00; break;
      case U'░': bits = row % 2 ? 0x88 : 0x22; break;
      case U'▒': bits = row % 2 ? 0xAA : 0x55; break;
      case U'▓': bits = row % 2 ? 0x77 : 0xDD; break;
      default: return std::nullopt;
    }
  }
  return bitmap;
}

std::optional<Bitmap> DrawnSymbol(char32_t c, int height) {
  if (height == 8) {
    switch (c) {
      case U'►': return FromArt({"#.......", "###.....", "#####...", "#######.", "#####...", "###.....", "#.......", "........"});
      case U'◄': return FromArt({"......#.", "....###.", "..#####.", "#######.", "..#####.", "....###.", "......#.", "........"});
      case U'▲': return FromArt({"........", "........", "...#....", "..###...", ".#####..", "#######.", "........", "........"});
      case U'▼': return FromArt({"........", "........", "#######.", ".#####..", "..###...", "...#....", "........", "........"});
      default: return std::nullopt;
    }
  }
  switch (c) {
    case U'►':
      return FromArt({"........", "#.......", "##......", "###.....", "####....", "#####...", "######..", "#######.",
                      "######..", "#####...", "####....", "###.....", "##......", "#.......", "........", "........"});
    case U'◄':
      return FromArt({"........", "......#.", ".....##.", "....###.", "...####.", "..#####.", ".######.", "#######.",
                      ".######.", "..#####.", "...####.", "....###.", ".....##.", "......#.", "........", "........"});
    case U'▲':
      return FromArt({"........", "........", "........", "........", "...#....", "...#....", "..###...", "..###...",
                      ".#####..", ".#####..", "#######.", "#######.", "........", "........", "........", "........"});
    case U'▼':
      return FromArt({"........", "........", "........", "........", "#######.", "#######.", ".#####..", ".#####..",
                      "..###...", "..###...", "...#....", "...#....", "........", "........", "........", "........"});
    case U'⌂':
      return FromArt({"........", "........", "........", "........", "...#....", "..###...", ".##.##..", "##...##.",
                      "##...##.", "##...##.", "##...##.", "#######.", "........", "........", "........", "........"});
    default: return std::nullopt;
  }
}

// An 8 x 8 glyph stretched to rows 2 to 13 of a 16-row cell (every other row doubled).
Bitmap Stretched(const Bitmap& small) {
  Bitmap bitmap(16, 0);
  for (int row = 0; row < 12; ++row) bitmap[2 + row] = small[row * 2 / 3];
  return bitmap;
}

struct Glyphs {
  std::array<Bitmap, 256> bitmaps;
  std::array<std::string, 256> sources;
};

Glyphs BuildFont(const ConsoleFont& font, const ConsoleFont* smaller) {
  Glyphs out;
  for (int b = 0; b < 256; ++b) {
    const char32_t c = vorna::Cp852ToUnicode(static_cast<std::uint8_t>(b));
    std::optional<Bitmap> glyph = BoxGlyph(c, font.height);
    if (!glyph) glyph = BlockGlyph(c, font.height);
    if (!glyph) glyph = DrawnSymbol(c, font.height);
    if (glyph) {
      out.sources[b] = "drawn";
    } else if (auto it = font.glyphOf.find(c); it != font.glyphOf.end()) {
      glyph = font.glyphs[it->second];
      out.sources[b] = "font";
    } else if (smaller) {
      std::optional<Bitmap> small = DrawnSymbol(c, 8);
      if (auto it = smaller->glyphOf.find(c); !small && it != smaller->glyphOf.end()) small = smaller->glyphs[it->second];
      if (small) {
        glyph = Stretched(*small);
        out.sources[b] = "8x8 stretched";
      }
    }
    if (!glyph) {
      std::ostringstream message;
      message << "no " << font.height << "-row glyph for byte " << b << " (U+" << std::hex << std::uppercase
              << static_cast<unsigned>(c) << ")";
      Fail(message.str());
    }
    out.bitmaps[b] = *glyph;
  }
  // Different characters with one glyph: the font put a stand-in there.
  std::map<Bitmap, int> firstWith;
  for (int b = 0; b < 256; ++b) {
    auto [it, fresh] = firstWith.emplace(out.bitmaps[b], b);
    if (fresh) continue;
    const char32_t c = vorna::Cp852ToUnicode(static_cast<std::uint8_t>(b));
    const char32_t other = vorna::Cp852ToUnicode(static_cast<std::uint8_t>(it->second));
    const bool blank = (c == U' ' || c == 0xA0) && (other == U' ' || other == 0xA0);
    const bool hyphen = c == 0xAD && other == U'-';
    if (c != other && !blank && !hyphen) {
      Fail("bytes " + std::to_string(it->second) + " and " + std::to_string(b) + " share a glyph in the " +
           std::to_string(font.height) + "-row font");
    }
  }
  return out;
}

void WriteFont(const std::string& path, const Glyphs& glyphs, int height, const std::string& name,
               const std::string& sourceFont) {
  std::ofstream out(path, std::ios::binary);
  if (!out) Fail("cannot write " + path);
  out << "// Generated by tools/fonts/vorna_fontgen.cpp from " << sourceFont
      << " (console-setup-linux);\n"
         "// do not edit. Fonts: public domain; drawn from u_vga16.bdf, Copyright (c) 2000, 2001 by\n"
         "// Dmitry Bolkhovityanov, under the permission notice kept in the tool.\n"
         "#include \"platform/fonts.h\"\n\n"
         "namespace vorna {\n\n"
      << "const std::array<Glyph8x" << height << ", 256> " << name << " = {{\n";
  char line[160];
  for (int b = 0; b < 256; ++b) {
    std::string row = "    {{";
    for (int r = 0; r < height; ++r) {
      std::snprintf(line, sizeof line, "%s0x%02X", r ? ", " : "", glyphs.bitmaps[b][r]);
      row += line;
    }
    std::snprintf(line, sizeof line, "}},  // 0x%02X U+%04X %s\n", b,
                  static_cast<unsigned>(vorna::Cp852ToUnicode(static_cast<std::uint8_t>(b))),
                  glyphs.sources[b].c_str());
    out << row << line;
  }
  out << "}};\n\n}  // namespace vorna\n";
  if (!out.flush()) Fail("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  std::string fontDir = "/usr/share/consolefonts";
  std::string outputDir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--fonts" && i + 1 < argc) {
      fontDir = argv[++i];
    } else if (outputDir.empty() && arg[0] != '-') {
      outputDir = arg;
    } else {
      outputDir.clear();
      break;
    }
  }
  if (outputDir.empty()) {
    std::cerr << "usage: vorna-fontgen [--fonts DIR] OUTPUT_DIR\n";
    return 2;
  }
  const ConsoleFont large = LoadFont(fontDir + "/Uni2-VGA16.psf.gz");
  const ConsoleFont small = LoadFont(fontDir + "/Uni2-VGA8.psf.gz");
  if (large.height != 16 || small.height != 8) Fail("unexpected font heights");
  WriteFont(outputDir + "/font_8x16.cpp", BuildFont(large, &small), 16, "kTextFont8x16", "Uni2-VGA16.psf.gz");
  WriteFont(outputDir + "/font_8x8.cpp", BuildFont(small, nullptr), 8, "kGraphicsFont8x8", "Uni2-VGA8.psf.gz");
  return 0;
}
