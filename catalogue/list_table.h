// The table of pairs that the two list screens show and the export writes: its three
// layouts (the screen's and the list file's with and without the position angle), the
// header and the empty row of each, and the values of one pair in their columns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/double_star_record.h"

namespace vorna {

enum class ListLayout {
  kScreen,             // the list screens: box-drawing frame, separation marked with `
  kFileWithAngle,      // "lista.txt", 79 characters a line
  kFileWithoutAngle,   // "lista.txt" without the position-angle column, 74 characters
};

// One value of a row and the column (from 1) it is written from.
struct PlacedText {
  int column;
  std::string text;
};

// The values of a pair in writing order, as code page 852 text: constellation, name, HD,
// RA, Dec, mag1, mag2, magnitude difference, separation, position angle (not in the
// layout without it), aperture, attribute letters.
std::vector<PlacedText> ListRowValues(const DoubleStarRecord& record, ListLayout layout);

// The header line and the empty row of a layout.
std::string_view ListHeader(ListLayout layout);
std::string_view ListEmptyRow(ListLayout layout);

// Writes `text` over `line` from `column` on, character for character; a text that runs
// past the end makes the line longer.
void OverlayText(std::string& line, int column, std::string_view text);

// The empty row with every value of the pair written over it.
std::string ListLine(const DoubleStarRecord& record, ListLayout layout);

}  // namespace vorna
