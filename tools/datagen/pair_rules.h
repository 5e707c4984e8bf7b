// The rules that turn a SAC row into catalogue values: magnitudes, the flags and the
// smallest aperture that splits a pair.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorna::datagen {

// "5.3", "8", "2 v" -> the leading number; "var.", "" -> none.
std::optional<double> ParseLeadingNumber(std::string_view text);

// The smallest aperture in millimetres that shows a pair split: the larger of what
// resolves it and what shows the companion,
//   D = max(116 * max(1, dm) / sep, 10^((mag2 - 0.7) / 5)),
// rounded up and at least 1, where sep is the separation in arc-seconds and
// dm = |mag2 - mag1|. The first term is the Dawes limit (116 / D arc-seconds) widened by
// the magnitude difference, since a faint companion beside a bright star needs more than
// the bare limit; the second is the aperture whose limiting magnitude 2.7 + 5 log10 D
// exceeds the companion by two magnitudes. Both terms only grow as a pair gets closer,
// fainter or more unequal, so a harder pair never needs less.
int MinimumAperture(double mag1, double mag2, double separation);

// SAC notes a colour contrast: "CoCo" or two different named colours ("Y/B", "O/BGn").
bool NotesColourContrast(std::string_view notes);
// SAC calls the pair matched: "Well Matched Pair", "Almost Matched Pair", "Matched Pair".
bool NotesMatchedPair(std::string_view notes);
// A test pair: SAC calls it matched, or the components differ by at most 0.5 magnitude
// and lie at most 2" apart.
bool IsTestPair(std::string_view notes, double mag1, double mag2, double separation);

// The component letters a COMP field names ("ABxC" -> "ABC", "" -> "AB"); 'x' and 'X'
// only join the pair and its further component.
std::string ComponentLetters(std::string_view components);

}  // namespace vorna::datagen
