#include "platform/terminal/dot_picture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/cp852.h"
#include "platform/drawn_text.h"

namespace vorna {
namespace {

// How many rows a text may move to find room.
constexpr int kMostTextMove = 4;

using ColourCounts = std::array<int, 16>;

// The first pixel of each of `parts` equal parts of `pixels`, and one past the last.
std::vector<int> Edges(int parts, int pixels) {
  std::vector<int> edges(static_cast<std::size_t>(parts) + 1);
  for (int i = 0; i <= parts; ++i) edges[static_cast<std::size_t>(i)] = static_cast<int>(std::int64_t{i} * pixels / parts);
  return edges;
}

// The pixels of the glyphs shown as text, which the dots leave out.
class TextMask {
 public:
  explicit TextMask(const std::vector<const DrawnCharacter*>& shown) : masked_(kGraphicsWidth * kGraphicsHeight) {
    for (const DrawnCharacter* drawn : shown) {
      for (int dy = 0; dy < kDrawnGlyphSize; ++dy) {
        for (int dx = 0; dx < kDrawnGlyphSize; ++dx) {
          const int x = drawn->x + dx, y = drawn->y + dy;
          if (x < 0 || x >= kGraphicsWidth || y < 0 || y >= kGraphicsHeight) continue;
          if (GlyphCovers(drawn->character, dx, dy)) masked_[static_cast<std::size_t>(y * kGraphicsWidth + x)] = 1;
        }
      }
    }
  }
  bool Masked(int x, int y) const { return masked_[static_cast<std::size_t>(y * kGraphicsWidth + x)] != 0; }

 private:
  std::vector<std::uint8_t> masked_;
};

// The colours of one dot's part of the screen: how many pixels of each.
struct DotArea {
  ColourCounts counts{};
  std::uint16_t present = 0;  // bit n: colour n occurs
};

DotArea SampleDot(const DisplayState& display, const TextMask& mask, int x0, int x1, int y0, int y1) {
  DotArea area;
  x1 = std::max(x1, x0 + 1);
  y1 = std::max(y1, y0 + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (mask.Masked(x, y)) continue;
      const int colour = display.Pixel(x, y) & 0x0F;
      ++area.counts[static_cast<std::size_t>(colour)];
      area.present = static_cast<std::uint16_t>(area.present | (1u << colour));
    }
  }
  return area;
}

// The colour most pixels have; the lower number of equals.
int MostFrequent(const ColourCounts& counts) {
  int best = 0;
  for (int colour = 1; colour < 16; ++colour) {
    if (counts[static_cast<std::size_t>(colour)] > counts[static_cast<std::size_t>(best)]) best = colour;
  }
  return best;
}

// Among the colours other than `except` that occur, the one most pixels have (the higher
// number of equals); `except` when none does.
int MostFrequentOther(const ColourCounts& counts, int except) {
  int best = except;
  for (int colour = 0; colour < 16; ++colour) {
    const int count = counts[static_cast<std::size_t>(colour)];
    if (colour == except || count == 0) continue;
    if (best == except || count >= counts[static_cast<std::size_t>(best)]) best = colour;
  }
  return best;
}

// Braille's dot bits, column by column: dots 1, 2, 3, 7 on the left, 4, 5, 6, 8 on the right.
constexpr std::array<std::array<std::uint8_t, 4>, 2> kBrailleBit = {{{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}}};

void ComposeBraille(const DisplayState& display, const TextMask& mask, CellGrid& grid) {
  const std::vector<int> xs = Edges(grid.columns * 2, kGraphicsWidth);
  const std::vector<int> ys = Edges(grid.rows * 4, kGraphicsHeight);
  std::array<DotArea, 8> dots;
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      ColourCounts cell{};
      for (int dx = 0; dx < 2; ++dx) {
        for (int dy = 0; dy < 4; ++dy) {
          const std::size_t i = static_cast<std::size_t>(2 * column + dx), j = static_cast<std::size_t>(4 * row + dy);
          DotArea& dot = dots[static_cast<std::size_t>(dx * 4 + dy)];
          dot = SampleDot(display, mask, xs[i], xs[i + 1], ys[j], ys[j + 1]);
          for (int colour = 0; colour < 16; ++colour) cell[static_cast<std::size_t>(colour)] += dot.counts[static_cast<std::size_t>(colour)];
        }
      }
      const int background = MostFrequent(cell);
      std::uint8_t bits = 0;
      for (int dx = 0; dx < 2; ++dx) {
        for (int dy = 0; dy < 4; ++dy) {
          if (dots[static_cast<std::size_t>(dx * 4 + dy)].present & ~(1u << background)) {
            bits = static_cast<std::uint8_t>(bits | kBrailleBit[static_cast<std::size_t>(dx)][static_cast<std::size_t>(dy)]);
          }
        }
      }
      TerminalCell& out = grid.At(column, row);
      out.character = bits == 0 ? U' ' : static_cast<char32_t>(0x2800 + bits);
      out.background = static_cast<std::uint8_t>(background);
      out.textColour = static_cast<std::uint8_t>(bits == 0 ? background : MostFrequentOther(cell, background));
    }
  }
}

// Half blocks: each half the colour most of its pixels have that is not black, black
// only when nothing else is there.
void ComposeHalfBlocks(const DisplayState& display, const TextMask& mask, CellGrid& grid) {
  const std::vector<int> xs = Edges(grid.columns, kGraphicsWidth);
  const std::vector<int> ys = Edges(grid.rows * 2, kGraphicsHeight);
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      std::array<int, 2> halves{};
      for (int half = 0; half < 2; ++half) {
        const std::size_t i = static_cast<std::size_t>(column), j = static_cast<std::size_t>(2 * row + half);
        const DotArea area = SampleDot(display, mask, xs[i], xs[i + 1], ys[j], ys[j + 1]);
        halves[static_cast<std::size_t>(half)] = MostFrequentOther(area.counts, 0);
      }
      TerminalCell& out = grid.At(column, row);
      out.character = U'\u2580';
      out.textColour = static_cast<std::uint8_t>(halves[0]);
      out.background = static_cast<std::uint8_t>(halves[1]);
    }
  }
}

// A row of characters one OutTextXY wrote side by side.
struct TextRun {
  int x = 0, y = 0;
  std::vector<const DrawnCharacter*> characters;
};

std::vector<TextRun> RunsOf(const std::vector<const DrawnCharacter*>& shown) {
  std::vector<TextRun> runs;
  for (const DrawnCharacter* drawn : shown) {
    if (!runs.empty()) {
      const DrawnCharacter* last = runs.back().characters.back();
      if (last->run == drawn->run && last->y == drawn->y && last->x + kDrawnGlyphSize == drawn->x) {
        runs.back().characters.push_back(drawn);
        continue;
      }
    }
    runs.push_back(TextRun{drawn->x, drawn->y, {drawn}});
  }
  return runs;
}

void PlaceText(const std::vector<const DrawnCharacter*>& shown, CellGrid& grid) {
  std::vector<std::uint8_t> taken(grid.cells.size());
  auto free = [&](int left, int count, int row) {
    for (int c = left; c < left + count; ++c) {
      if (taken[static_cast<std::size_t>(row * grid.columns + c)]) return false;
    }
    return true;
  };
  for (const TextRun& run : RunsOf(shown)) {
    const int count = std::min(static_cast<int>(run.characters.size()), grid.columns);
    const std::int64_t nearest = (std::int64_t{std::max(run.x, 0)} * grid.columns + kGraphicsWidth / 2) / kGraphicsWidth;
    const int left = static_cast<int>(std::min<std::int64_t>(nearest, grid.columns - count));
    const int middle = run.y + kDrawnGlyphSize / 2;
    const int nearestRow = std::clamp(static_cast<int>(std::int64_t{std::max(middle, 0)} * grid.rows / kGraphicsHeight), 0,
                                      grid.rows - 1);
    int row = nearestRow;
    for (int move = 1; !free(left, count, row) && move <= 2 * kMostTextMove; ++move) {
      // Down first, then up.
      const int candidate = move <= kMostTextMove ? nearestRow + move : nearestRow - (move - kMostTextMove);
      row = candidate >= 0 && candidate < grid.rows ? candidate : nearestRow;
    }
    if (!free(left, count, row)) row = nearestRow;  // no room: the later text covers the earlier
    for (int i = 0; i < count; ++i) {
      const DrawnCharacter& drawn = *run.characters[static_cast<std::size_t>(i)];
      TerminalCell& cell = grid.At(left + i, row);
      cell.character = drawn.character == 0 ? U' ' : Cp852ToUnicode(drawn.character);
      cell.textColour = drawn.colour;
      cell.text = true;
      taken[static_cast<std::size_t>(row * grid.columns + left + i)] = 1;
    }
  }
}

}  // namespace

void ComposeDotPicture(const DisplayState& display, DotStyle style, CellGrid& grid) {
  std::vector<const DrawnCharacter*> shown;
  for (const DrawnCharacter& drawn : display.drawnText) {
    if (StillShows(display, drawn)) shown.push_back(&drawn);
  }
  const TextMask mask(shown);
  if (style == DotStyle::kBraille) {
    ComposeBraille(display, mask, grid);
  } else {
    ComposeHalfBlocks(display, mask, grid);
  }
  PlaceText(shown, grid);
}

}  // namespace vorna
