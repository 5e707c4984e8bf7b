#include "tools/datagen/pair_designations.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "tools/datagen/text_fields.h"

namespace vorna::datagen {
namespace {

struct CodeAndNumber {
  std::string code, number;
};

// "STF1670" -> STF, 1670; "H 5 118" -> "H 5", 118.
CodeAndNumber Split7(std::string_view d) {
  std::size_t end = d.size();
  while (end > 0 && d[end - 1] == ' ') --end;
  std::size_t start = end;
  while (start > 0 && std::isdigit(static_cast<unsigned char>(d[start - 1]))) --start;
  return {Trim(d.substr(0, start)), std::string(d.substr(start, end - start))};
}

bool Contains(const std::vector<std::string>& list, const std::string& d) {
  return std::find(list.begin(), list.end(), d) != list.end();
}

// A code the same discoverer used for a further list: Struve's and Otto Struve's
// appendices of wide pairs.
bool LongerCodeOf(const std::string& longer, const std::string& code) {
  return (code == "STF" && (longer == "STFA" || longer == "STFB")) || (code == "STT" && longer == "STTA");
}

bool OneDigitApart(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  int differ = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
  return differ == 1;
}

}  // namespace

std::string WdsDiscovererCode(std::string_view sacCode) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kCodes = {{
      {"h", "HJ"}, {"Sh", "SHJ"}, {"H I", "H 1"}, {"H II", "H 2"}, {"H III", "H 3"}, {"H IV", "H 4"},
      {"H V", "H 5"}, {"H VI", "H 6"}, {"H VII", "H 7"}, {"H VIII", "H 8"}, {"BrsO", "BSO"},
  }};
  for (const auto& [sac, wds] : kCodes) {
    if (sacCode == sac) return std::string(wds);
  }
  std::string out(sacCode);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

ChosenDesignation ChooseDesignation(const DesignationEvidence& e) {
  using From = ChosenDesignation::From;
  if (!e.orbit.empty()) {
    bool named = e.sac.empty() || Contains(e.sac, e.orbit);
    return {e.orbit, named ? "" : Trim(e.sac.front()) + " -> " + Trim(e.orbit), From::kOrbit};
  }
  std::vector<std::string> listed = e.companions;
  listed.insert(listed.end(), e.primary.begin(), e.primary.end());
  listed.insert(listed.end(), e.otherPairs.begin(), e.otherPairs.end());
  for (const std::string& s : e.sac) {
    if (Contains(listed, s)) return {s, "", From::kSacConfirmed};
  }
  for (const std::string& s : e.sac) {
    CodeAndNumber sac = Split7(s);
    for (const std::string& l : listed) {
      CodeAndNumber other = Split7(l);
      bool longer = other.number == sac.number && LongerCodeOf(other.code, sac.code);
      bool typo = other.code == sac.code && OneDigitApart(other.number, sac.number);
      if (longer || typo) return {l, Trim(s) + " -> " + Trim(l), From::kSacCorrected};
    }
  }
  if (!e.sac.empty()) return {e.sac.front(), "", From::kSacAlone};
  if (!e.companions.empty()) return {e.companions.front(), "", From::kCompanion};
  for (const std::string& p : e.primary) {
    if (!Contains(e.otherPairs, p)) return {p, "", From::kPrimary};
  }
  return {};
}

std::string ShortDiscovererName(std::string_view designation7) {
  CodeAndNumber d = Split7(designation7);
  if (d.number.empty() || d.code.empty()) return "";
  if (d.number.size() >= 4) return d.number.size() == 4 ? d.number : "";
  if (d.code == "HJ") return "h" + d.number;
  // A letter and one digit would read as a Bayer letter of a component ("B2"): a single
  // digit takes two letters of the code.
  std::string letters;
  for (char c : d.code) {
    if (std::isalpha(static_cast<unsigned char>(c))) letters += c;
  }
  return letters.substr(0, d.number.size() == 1 ? 2 : 1) + d.number;
}

std::string SacBayer(const NameSources& from) {
  std::string bayer = from.name.bayer;
  for (const SacDesignation& o : from.others) {
    if (bayer.empty()) bayer = o.bayer;
  }
  return bayer;
}

std::vector<std::string> NameStems(const NameSources& from) {
  std::vector<std::string> stems;
  auto add = [&](const std::string& stem) {
    if (!stem.empty() && stem.size() <= 4 && std::find(stems.begin(), stems.end(), stem) == stems.end()) stems.push_back(stem);
  };
  auto greek = [](const std::string& b) {
    return !GreekAbbreviationOfName(b).empty() || (b.size() > 2 && std::islower(static_cast<unsigned char>(b[1])));
  };
  std::string listedBayer = from.listed ? from.listed->bayer : "";
  std::string sacBayer = SacBayer(from);
  if (greek(listedBayer)) add(listedBayer);
  // "zet" beside the lists' "zet1": the letter alone for the system's further pairs.
  bool sacLetterOfListed = !sacBayer.empty() && listedBayer.size() > sacBayer.size() &&
                           listedBayer.compare(0, sacBayer.size(), sacBayer) == 0 &&
                           std::isdigit(static_cast<unsigned char>(listedBayer[sacBayer.size()]));
  if ((listedBayer.empty() || sacLetterOfListed) && greek(sacBayer)) add(sacBayer);
  if (from.listed && from.listed->flamsteed) add(std::to_string(from.listed->flamsteed));
  if (from.name.flamsteed) add(std::to_string(from.name.flamsteed));
  for (const SacDesignation& o : from.others) {
    if (o.flamsteed) add(std::to_string(o.flamsteed));
  }
  add(listedBayer);
  if (listedBayer.empty()) add(sacBayer);
  add(ShortDiscovererName(from.designation7));
  if (stems.empty()) add(from.sacName.substr(0, std::min<std::size_t>(4, from.sacName.find(' '))));
  return stems;
}

std::string AllocateName(const std::vector<std::string>& stems, const NameRole& role, const std::set<std::string>& taken) {
  std::string name;
  auto tryName = [&](const std::string& c) {
    if (name.empty() && !c.empty() && c.size() <= 4 && !taken.count(c)) name = c;
  };
  const char companion = role.companion;
  for (const std::string& c : stems) {
    if (role.mainPair) tryName(c);
    if (!role.mainPair && role.primary != 'A' && role.primary != 0 && companion) {
      std::string letters = std::string(1, role.primary) + companion;
      tryName(c + letters);
      if (std::isalpha(static_cast<unsigned char>(c[0]))) tryName(c.substr(0, 2) + letters);
    }
    if (companion) tryName(c + companion);
  }
  for (const std::string& c : stems) {
    if (!role.mainPair) tryName(c);
  }
  for (const std::string& c : stems) {
    if (companion) tryName((c.size() < 4 ? c : c.substr(c.size() - 3)) + companion);
  }
  for (char digit = '2'; name.empty() && !stems.empty() && digit <= '9'; ++digit) tryName(stems.front().substr(0, 3) + digit);
  return name;
}

}  // namespace vorna::datagen
