#include "platform/drawn_text.h"

#include <cstring>
#include <limits>
#include <vector>

#include "platform/fonts.h"

namespace vorna {
namespace {

constexpr std::uint64_t kLowSevenBits = 0x7F7F7F7F7F7F7F7FULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
constexpr std::uint64_t kOnes = 0x0101010101010101ULL;

// The sum of a word's bytes, when it is below 256: it gathers in the low byte.
std::uint64_t SumOfBytes(std::uint64_t bytes) {
  bytes += bytes >> 32;
  bytes += bytes >> 16;
  bytes += bytes >> 8;
  return bytes & 0xFF;
}

bool CellMeets(const DrawnCharacter& drawn, int left, int top, int right, int bottom) {
  return drawn.x <= right && drawn.x + kDrawnGlyphSize - 1 >= left && drawn.y <= bottom &&
         drawn.y + kDrawnGlyphSize - 1 >= top;
}

// A glyph's corner lies at -7..639 across and -7..479 down.
constexpr std::size_t kPlacesAcross = kGraphicsWidth + kDrawnGlyphSize - 1;
constexpr std::size_t kPlaces = kPlacesAcross * (kGraphicsHeight + kDrawnGlyphSize - 1);
// One call keeps at the most a character for each place across.
constexpr std::size_t kMostPerCall = (kPlacesAcross + kDrawnGlyphSize - 1) / kDrawnGlyphSize;
// The slots are packed when the characters and gaps outgrow this; with the record's
// limit it bounds the slots so that a slot's number fits in slotAt's 16 bits.
constexpr std::size_t kMostSlots = 2 * kMostDrawnCharacters;
static_assert(kMostSlots + kMostPerCall <= std::numeric_limits<std::uint16_t>::max());
// What a trim keeps at the most, so that the next comes only after as many again.
constexpr std::size_t kKeptByTrim = kMostDrawnCharacters / 2;

std::size_t PlaceOf(std::int64_t x, std::int64_t y) {
  return static_cast<std::size_t>(y + kDrawnGlyphSize - 1) * kPlacesAcross + static_cast<std::size_t>(x + kDrawnGlyphSize - 1);
}

void TakeAway(DrawnTextRecord& record, std::size_t slot) {
  record.slots[slot].x = DrawnTextRecord::kGap;
  --record.count;
}

// The characters moved down over the gaps, in order, their places following them.
void Pack(DrawnTextRecord& record) {
  std::vector<DrawnCharacter>& slots = record.slots;
  std::size_t kept = 0;
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    const DrawnCharacter& drawn = slots[slot];
    if (drawn.x == DrawnTextRecord::kGap) continue;
    if (kept != slot) {
      slots[kept] = drawn;
      record.slotAt[PlaceOf(drawn.x, drawn.y)] = static_cast<std::uint16_t>(kept);
    }
    ++kept;
  }
  slots.resize(kept);
}

// Past the limit the newest characters that still show stay, as many as a trim keeps:
// the same as taking away first all that no longer show and then the oldest, without
// looking at those the second step would take anyway.
void KeepWithinLimit(DisplayState& display) {
  DrawnTextRecord& record = display.drawnText;
  const bool trim = record.count > kMostDrawnCharacters;
  if (trim) {
    std::size_t kept = 0;
    for (std::size_t after = record.slots.size(); after > 0; --after) {
      const DrawnCharacter& drawn = record.slots[after - 1];
      if (drawn.x == DrawnTextRecord::kGap) continue;
      if (kept < kKeptByTrim && StillShows(display, drawn)) {
        ++kept;
      } else {
        TakeAway(record, after - 1);
      }
    }
  }
  if (trim || record.slots.size() > kMostSlots) Pack(record);
}

}  // namespace

// A character's place leads straight to the slot of one written there before, which
// becomes a gap: a map's thousands of labels, many over others, cost in proportion to
// their number.
void RecordDrawnText(DisplayState& display, int x, int y, std::string_view text, std::uint8_t colour) {
  DrawnTextRecord& record = display.drawnText;
  const std::uint32_t run = ++record.runs;
  if (y <= -kDrawnGlyphSize || y >= kGraphicsHeight) return;
  if (record.slotAt.size() != kPlaces) record.slotAt.assign(kPlaces, 0);
  std::vector<DrawnCharacter>& slots = record.slots;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::int64_t left = x + static_cast<std::int64_t>(kDrawnGlyphSize * i);
    if (left >= kGraphicsWidth) break;
    if (left <= -kDrawnGlyphSize) continue;
    const auto cellX = static_cast<std::int16_t>(left), cellY = static_cast<std::int16_t>(y);
    std::uint16_t& slotHere = record.slotAt[PlaceOf(left, y)];
    if (slotHere < slots.size() && slots[slotHere].x == cellX && slots[slotHere].y == cellY) TakeAway(record, slotHere);
    slotHere = static_cast<std::uint16_t>(slots.size());
    slots.push_back({cellX, cellY, static_cast<std::uint8_t>(text[i]), colour, run});
    ++record.count;
  }
  KeepWithinLimit(display);
}

void ForgetDrawnText(DisplayState& display, int left, int top, int right, int bottom) {
  DrawnTextRecord& record = display.drawnText;
  for (std::size_t slot = 0; slot < record.slots.size(); ++slot) {
    const DrawnCharacter& drawn = record.slots[slot];
    if (drawn.x != DrawnTextRecord::kGap && CellMeets(drawn, left, top, right, bottom)) TakeAway(record, slot);
  }
  if (record.count == 0) record.slots.clear();  // a cleared map starts again from the first slot
}

bool GlyphCovers(std::uint8_t character, int dx, int dy) {
  return (kGraphicsFont8x8[character][static_cast<std::size_t>(dy)] & (0x80 >> dx)) != 0;
}

bool StillShows(const DisplayState& display, const DrawnCharacter& drawn) {
  if (drawn.x >= 0 && drawn.x <= kGraphicsWidth - kDrawnGlyphSize && drawn.y >= 0 &&
      drawn.y <= kGraphicsHeight - kDrawnGlyphSize) {
    // The whole cell on the screen (nearly every label): a row of its pixels at once, the
    // bytes of its colour found as zero bytes of the row xor the colour. Each byte of
    // `keptBytes` and `pixelBytes` counts, over the rows, the pixels of its column.
    const Glyph8x8& glyph = kGraphicsFont8x8[drawn.character];
    if (IsBlankGlyph(glyph)) return true;  // a blank has no pixels to lose
    const std::uint64_t colour = kOnes * drawn.colour;
    const std::uint8_t* row = &display.pixels[static_cast<std::size_t>(drawn.y * kGraphicsWidth + drawn.x)];
    std::uint64_t keptBytes = 0, pixelBytes = 0;
    for (int dy = 0; dy < kDrawnGlyphSize; ++dy, row += kGraphicsWidth) {
      const std::uint64_t covered = kGlyphRowMasks[glyph[static_cast<std::size_t>(dy)]] & kHighBits;
      std::uint64_t pixelsHere = 0;
      std::memcpy(&pixelsHere, row, sizeof pixelsHere);
      pixelsHere ^= colour;
      const std::uint64_t same = ~(((pixelsHere & kLowSevenBits) + kLowSevenBits) | pixelsHere | kLowSevenBits);
      keptBytes += (same & covered) >> 7;
      pixelBytes += covered >> 7;
    }
    return 2 * SumOfBytes(keptBytes) >= SumOfBytes(pixelBytes);
  }
  int pixels = 0, kept = 0;
  for (int dy = 0; dy < kDrawnGlyphSize; ++dy) {
    const int y = drawn.y + dy;
    if (y < 0 || y >= kGraphicsHeight) continue;
    for (int dx = 0; dx < kDrawnGlyphSize; ++dx) {
      const int x = drawn.x + dx;
      if (x < 0 || x >= kGraphicsWidth || !GlyphCovers(drawn.character, dx, dy)) continue;
      ++pixels;
      if (display.Pixel(x, y) == drawn.colour) ++kept;
    }
  }
  return 2 * kept >= pixels;
}

}  // namespace vorna
