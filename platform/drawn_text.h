// The record of what the graphics font wrote (OutTextXY) beside the framebuffer, for the
// front ends that show the graphics screen as character cells: they write these as
// characters. A character is taken away when a Bar or ClearDevice covers it, and it shows
// only while most of its glyph's pixels still have its colour: a star's dot or a line
// drawn across it leaves it, a pointer image or drawing that covers most of it hides it
// until the pixels are back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/display.h"

namespace vorna {

// The glyph's cell in the graphics font.
inline constexpr int kDrawnGlyphSize = 8;
// The record keeps at the most this many characters (a map of the whole sky draws
// thousands of labels); past it, those that no longer show go first, then the oldest,
// down to half of it, so that the next trim comes only after as many again.
inline constexpr std::size_t kMostDrawnCharacters = 4096;

// Called by OutTextXY once it has drawn them: the characters of `text` with their top
// left corner at (x, y), 8 pixels apart, in `colour`, as one run. Characters wholly off
// the screen are not kept; one written at the very place of an earlier one replaces it.
void RecordDrawnText(DisplayState& display, int x, int y, std::string_view text, std::uint8_t colour);
// Called by Bar: forgets the characters whose cell meets the rectangle, edges included.
void ForgetDrawnText(DisplayState& display, int left, int top, int right, int bottom);

// Whether the graphics font's glyph of `character` sets pixel (dx, dy) of its cell.
bool GlyphCovers(std::uint8_t character, int dx, int dy);
// Whether the character still shows: at least half the pixels of its glyph that lie on
// the screen have its colour.
bool StillShows(const DisplayState& display, const DrawnCharacter& drawn);

}  // namespace vorna
