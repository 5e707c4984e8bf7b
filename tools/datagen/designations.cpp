#include "tools/datagen/designations.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "tools/datagen/text_fields.h"

namespace vorna::datagen {
namespace {

struct GreekLetter {
  std::string_view name, letter, abbreviation;
};
constexpr std::array<GreekLetter, 24> kGreek = {{
    {"alpha", "α", "alf"},   {"beta", "β", "bet"},   {"gamma", "γ", "gam"}, {"delta", "δ", "del"},
    {"epsilon", "ε", "eps"}, {"zeta", "ζ", "zet"},   {"eta", "η", "eta"},   {"theta", "θ", "the"},
    {"iota", "ι", "iot"},    {"kappa", "κ", "kap"},  {"lambda", "λ", "lam"}, {"mu", "μ", "mu"},
    {"nu", "ν", "nu"},       {"xi", "ξ", "xi"},      {"omicron", "ο", "omi"}, {"pi", "π", "pi"},
    {"rho", "ρ", "rho"},     {"sigma", "σ", "sig"},  {"tau", "τ", "tau"},   {"upsilon", "υ", "ups"},
    {"phi", "φ", "phi"},     {"chi", "χ", "chi"},    {"psi", "ψ", "psi"},   {"omega", "ω", "ome"},
}};

bool IsDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsLetters(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    std::size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// A single Latin letter that Bayer (or Lacaille) used: any lower-case letter, and the
// capitals A to Q; R to Z and pairs of capitals name variable stars.
bool IsLatinBayerLetter(std::string_view s) {
  if (s.size() != 1) return false;
  char c = s[0];
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Q');
}

// "Epsilon1", "Mu1/2", "Theta1/2" -> abbreviation and the component digit ("eps", "1");
// a "1/2" names both stars and gets no digit.
bool SplitGreekWord(std::string_view word, std::string& abbreviation, std::string& digit) {
  std::size_t end = 0;
  while (end < word.size() && std::isalpha(static_cast<unsigned char>(word[end]))) ++end;
  abbreviation = GreekAbbreviationOfName(word.substr(0, end));
  if (abbreviation.empty()) return false;
  std::string_view rest = word.substr(end);
  digit.clear();
  if (IsDigits(rest)) digit = std::string(rest);
  return rest.empty() || IsDigits(rest) || rest.find('/') != std::string_view::npos;
}

}  // namespace

std::string GreekAbbreviationOfName(std::string_view word) {
  std::string lower = Lower(word);
  for (const GreekLetter& g : kGreek) {
    if (lower == g.name) return std::string(g.abbreviation);
  }
  return "";
}

std::string BayerAbbreviation(std::string_view designation) {
  for (const GreekLetter& g : kGreek) {
    if (designation.substr(0, g.letter.size()) == g.letter) {
      std::string_view rest = designation.substr(g.letter.size());
      if (!rest.empty() && !IsDigits(rest)) return "";
      return std::string(g.abbreviation) + std::string(rest);
    }
  }
  if (!designation.empty() && IsLatinBayerLetter(designation.substr(0, 1))) {
    std::string_view rest = designation.substr(1);
    if (rest.empty() || IsDigits(rest)) return std::string(designation);
  }
  return "";
}

SacDesignation ParseSacDesignation(std::string_view text) {
  SacDesignation d;
  std::vector<std::string_view> words = SplitWords(text);
  if (words.empty()) return d;
  bool endsInConstellation = words.size() >= 2 && words.back().size() == 3 && IsLetters(words.back());
  if (endsInConstellation) {
    std::string abbreviation, digit;
    if (SplitGreekWord(words[0], abbreviation, digit)) {
      // "Omega 2 Aqr" spells the component digit apart.
      if (words.size() == 3 && IsDigits(words[1])) digit = std::string(words[1]);
      if (words.size() == 2 || (words.size() == 3 && IsDigits(words[1]))) {
        d.bayer = abbreviation + digit;
        return d;
      }
    }
    if (words.size() == 2 && IsLatinBayerLetter(words[0])) {
      d.bayer = std::string(words[0]);
      return d;
    }
  }
  if (words.size() == 2) {
    std::string_view first = words[0].substr(0, words[0].find('/'));
    if (IsDigits(first) && first.size() <= 3) {
      d.flamsteed = std::stoi(std::string(first));
      return d;
    }
  }
  // A discoverer code and number, possibly followed by a remark ("STT 207 rej.").
  for (std::size_t i = words.size(); i-- > 1;) {
    if (IsDigits(words[i])) {
      std::string code;
      for (std::size_t j = 0; j < i; ++j) code += (j ? " " : "") + std::string(words[j]);
      if (!std::isalpha(static_cast<unsigned char>(code[0]))) break;
      static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kSpelledOut = {{
          {"Burnham", "BU"}, {"South", "S"}, {"Dunlop", "DUN"}, {"Howe", "HWE"}, {"Rumker", "RMK"}, {"Stone", "SE"},
      }};
      for (const auto& [word, short_code] : kSpelledOut) {
        if (code == word) code = std::string(short_code);
      }
      d.discovererCode = code;
      d.discovererNumber = std::string(words[i]);
      return d;
    }
  }
  return d;
}

std::vector<SacDesignation> ParseOtherNames(std::string_view text) {
  std::vector<SacDesignation> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of(";,", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view piece = text.substr(start, end - start);
    // Proper names ("Mizar/Alcor", "Castor") carry no designation.
    if (piece.find('/') == std::string_view::npos) {
      SacDesignation d = ParseSacDesignation(piece);
      if (!d.bayer.empty() || d.flamsteed != 0 || !d.discovererCode.empty()) out.push_back(d);
    }
    start = end + 1;
  }
  return out;
}

std::string DiscovererDesignation7(std::string_view code, std::string_view number) {
  std::string out(code);
  if (code.size() + number.size() < 7) out.append(7 - code.size() - number.size(), ' ');
  out.append(number);
  out.resize(7, ' ');
  return out;
}

Discoverer ParseStellariumDiscoverer(std::string_view text) {
  std::vector<std::string> parts;
  for (std::string_view part : Split(text, '_')) parts.emplace_back(part);
  if (parts.size() < 2 || !IsDigits(parts.back())) return {};
  std::string number = parts.back();
  parts.pop_back();
  std::string code;
  for (std::size_t i = 0; i < parts.size(); ++i) code += (i ? " " : "") + parts[i];
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kGreekCodes = {{
      {"Σ", "STF"}, {"Σ I", "STFA"}, {"Σ II", "STFB"}, {"ΟΣ", "STT"}, {"ΟΣΣ", "STTA"}, {"β", "BU"}, {"Δ", "DUN"},
  }};
  for (const auto& [greek, ascii] : kGreekCodes) {
    if (code == greek) code = std::string(ascii);
  }
  for (char c : code) {
    if (static_cast<unsigned char>(c) >= 0x80) return {};
  }
  return {code, number};
}

int DiscovererPreference(std::string_view code) {
  static constexpr std::array<std::string_view, 14> kOrder = {
      "STF", "STFA", "STT", "STTA", "BU", "H 1", "H 2", "H 3", "H 4", "H 5", "H 6", "H N", "HJ", "SHJ"};
  for (std::size_t i = 0; i < kOrder.size(); ++i) {
    if (code == kOrder[i]) return static_cast<int>(i);
  }
  static constexpr std::array<std::string_view, 6> kNext = {"S", "DUN", "A", "HU", "ES", "HO"};
  for (std::size_t i = 0; i < kNext.size(); ++i) {
    if (code == kNext[i]) return static_cast<int>(kOrder.size() + i);
  }
  return 100;
}

}  // namespace vorna::datagen
