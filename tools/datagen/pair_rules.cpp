#include "tools/datagen/pair_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "tools/datagen/text_fields.h"

namespace vorna::datagen {
namespace {

// One colour as SAC writes it: a run of the colour codes (B, G, Gn, Gy, L, O, Or, P, R,
// T, V, W, Y), optionally joined by '-' ("BW", "YW", "B-W", "BGn").
bool IsColourWord(std::string_view word) {
  static constexpr std::array<std::string_view, 13> kCodes = {"Gn", "Gy", "Or", "B", "G", "L", "O",
                                                              "P",  "R",  "T",  "V", "W", "Y"};
  if (word.empty()) return false;
  std::size_t i = 0;
  while (i < word.size()) {
    if (word[i] == '-' && i > 0 && i + 1 < word.size()) {
      ++i;
      continue;
    }
    bool matched = false;
    for (std::string_view code : kCodes) {
      if (word.substr(i, code.size()) == code) {
        i += code.size();
        matched = true;
        break;
      }
    }
    if (!matched) return false;
  }
  return true;
}

}  // namespace

std::optional<double> ParseLeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::size_t start = i;
  if (i < text.size() && text[i] == '-') ++i;
  bool digits = false;
  while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.')) {
    digits = digits || text[i] != '.';
    ++i;
  }
  if (!digits) return std::nullopt;
  return std::strtod(std::string(text.substr(start, i - start)).c_str(), nullptr);
}

int MinimumAperture(double mag1, double mag2, double separation) {
  double dm = std::fabs(mag2 - mag1);
  double resolve = 116.0 * std::max(1.0, dm) / separation;
  double reach = std::pow(10.0, (mag2 - 0.7) / 5.0);
  double d = std::max(resolve, reach);
  // The stored values are decimal numbers held in binary; a product that lands a hair
  // above a whole number is that number.
  int aperture = static_cast<int>(std::ceil(d - 1e-9));
  return std::max(1, aperture);
}

bool NotesColourContrast(std::string_view notes) {
  if (notes.find("CoCo") != std::string_view::npos || notes.find("Coco") != std::string_view::npos) return true;
  // Tokens like "Y/B" or "BW/BW/BW": separated by blanks and punctuation other than '/'.
  std::size_t i = 0;
  while (i < notes.size()) {
    while (i < notes.size() && !(std::isalpha(static_cast<unsigned char>(notes[i])))) ++i;
    std::size_t start = i;
    while (i < notes.size() && (std::isalpha(static_cast<unsigned char>(notes[i])) || notes[i] == '/' || notes[i] == '-')) ++i;
    std::string_view token = notes.substr(start, i - start);
    if (token.find('/') == std::string_view::npos) continue;
    std::vector<std::string_view> colours = Split(token, '/');
    if (!std::all_of(colours.begin(), colours.end(), IsColourWord)) continue;
    for (std::string_view c : colours) {
      if (c != colours.front()) return true;
    }
  }
  return false;
}

bool NotesMatchedPair(std::string_view notes) { return notes.find("Matched Pair") != std::string_view::npos; }

bool IsTestPair(std::string_view notes, double mag1, double mag2, double separation) {
  return NotesMatchedPair(notes) || (std::fabs(mag2 - mag1) <= 0.5 + 1e-9 && separation <= 2.0 + 1e-9);
}

std::string ComponentLetters(std::string_view components) {
  std::string letters;
  for (char c : components) {
    if (c >= 'A' && c <= 'Z' && c != 'X' && letters.find(c) == std::string::npos) letters += c;
  }
  if (letters.empty()) letters = "AB";
  std::sort(letters.begin(), letters.end());
  return letters;
}

}  // namespace vorna::datagen
