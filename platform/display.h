// The screen the program draws on, as one shared model: the 80 x 25 text cells and the
// 640 x 480 graphics framebuffer. The text-screen and graphics services change it; each
// backend shows it (a window, a terminal) or takes snapshots of it (headless).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <vector>

namespace vorna {

inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 25;
inline constexpr int kGraphicsWidth = 640;
inline constexpr int kGraphicsHeight = 480;

enum class DisplayMode { kText, kGraphics };

// One character cell: a code page 852 byte and its attribute, the text colour (0-15) in
// the low four bits and the background (0-7) in bits 4 to 6.
struct TextCell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = 0x07;
};

constexpr std::uint8_t MakeAttribute(int textColour, int background) {
  return static_cast<std::uint8_t>((textColour & 0x0F) | ((background & 0x07) << 4));
}
constexpr int TextColourOf(std::uint8_t attribute) { return attribute & 0x0F; }
constexpr int BackgroundOf(std::uint8_t attribute) { return (attribute >> 4) & 0x07; }

// A character the graphics font drew (OutTextXY), remembered beside the framebuffer: a
// front end that shows the graphics screen coarser than its pixels (a terminal's
// character cells) shows these as real characters instead of a smudge of dots. The
// pixels stay as drawn; snapshots and pictures take only the pixels. platform/drawn_text.h
// says which of them still show.
struct DrawnCharacter {
  std::int16_t x = 0;  // the glyph's top left corner, -7 to 639
  std::int16_t y = 0;  // -7 to 479
  std::uint8_t character = ' ';  // code page 852
  std::uint8_t colour = 15;
  std::uint32_t run = 0;  // the OutTextXY call that drew it: its characters stand in a row
};

// The graphics font's characters drawn since the screen was last cleared, oldest first,
// as a range of the characters that are there (platform/drawn_text.h says which go). It
// keeps them in `slots`, where a character written over or taken away stays as a gap
// (x == kGap) until platform/drawn_text.cpp packs the slots, so that neither costs a move
// of the characters after it.
struct DrawnTextRecord {
  static constexpr std::int16_t kGap = std::numeric_limits<std::int16_t>::min();

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = DrawnCharacter;
    using difference_type = std::ptrdiff_t;
    using pointer = const DrawnCharacter*;
    using reference = const DrawnCharacter&;

    const_iterator() = default;
    const_iterator(const DrawnCharacter* at, const DrawnCharacter* end) : at_(at), end_(end) { SkipGaps(); }
    reference operator*() const { return *at_; }
    pointer operator->() const { return at_; }
    const_iterator& operator++() {
      ++at_;
      SkipGaps();
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const const_iterator& other) const { return at_ == other.at_; }

   private:
    void SkipGaps() {
      while (at_ != end_ && at_->x == kGap) ++at_;
    }
    const DrawnCharacter* at_ = nullptr;
    const DrawnCharacter* end_ = nullptr;
  };

  std::vector<DrawnCharacter> slots;
  std::size_t count = 0;  // the slots that are no gap
  // For each place (x, y) a glyph's corner can take, the slot of the character there; an
  // entry counts only while that slot holds a character at that very place, so that
  // emptying the slots needs no change here.
  std::vector<std::uint16_t> slotAt;
  // The OutTextXY calls so far: the run of the newest characters.
  std::uint32_t runs = 0;

  const_iterator begin() const { return {slots.data(), slots.data() + slots.size()}; }
  const_iterator end() const { return {slots.data() + slots.size(), slots.data() + slots.size()}; }
  std::size_t size() const { return count; }
  bool empty() const { return count == 0; }
  // The newest character; the record must not be empty.
  const DrawnCharacter& back() const {
    std::size_t slot = slots.size() - 1;
    while (slots[slot].x == kGap) --slot;
    return slots[slot];
  }
  void clear() {
    slots.clear();
    count = 0;
  }
};

struct DisplayState {
  DisplayMode mode = DisplayMode::kText;
  // Row-major, cell (column c, row r), both from 1, at index (r - 1) * 80 + (c - 1).
  std::array<TextCell, kTextColumns * kTextRows> cells{};
  int cursorColumn = 1;  // 1..80
  int cursorRow = 1;     // 1..25
  // Row-major colour numbers 0-15, pixel (x, y) at index y * 640 + x.
  std::array<std::uint8_t, kGraphicsWidth * kGraphicsHeight> pixels{};
  // The mouse driver's pointer counter: the pointer shows while it is 0. Show raises it
  // towards 0 (never above), hide lowers it. It starts hidden at -1.
  int pointerLevel = -1;
  // The graphics font's characters drawn since the screen was last cleared; a Bar or
  // ClearDevice over one takes it away (platform/drawn_text.h).
  DrawnTextRecord drawnText;
  // Raised on every change of anything above, so a backend can tell when to repaint.
  std::uint64_t revision = 0;

  bool PointerShown() const { return pointerLevel == 0; }
  TextCell& Cell(int column, int row) { return cells[(row - 1) * kTextColumns + (column - 1)]; }
  const TextCell& Cell(int column, int row) const { return cells[(row - 1) * kTextColumns + (column - 1)]; }
  std::uint8_t& Pixel(int x, int y) { return pixels[y * kGraphicsWidth + x]; }
  std::uint8_t Pixel(int x, int y) const { return pixels[y * kGraphicsWidth + x]; }
};

DisplayState& Display();

// The 16 colour numbers as 0xRRGGBB.
using Palette = std::array<std::uint32_t, 16>;

// The standard 16 colours.
inline constexpr Palette kVgaPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace vorna
