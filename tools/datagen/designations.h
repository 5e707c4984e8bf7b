// Star and pair designations: the short Latin abbreviations of the Greek letters, the
// designations the SAC database spells out ("Epsilon1 Lyr", "26 And", "STF 3056") and
// the 7-character discoverer designation of the map's double-star file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorna::datagen {

// "Alpha" (any case) -> "alf", "Omicron" -> "omi"; empty when the word is no Greek letter.
std::string GreekAbbreviationOfName(std::string_view word);
// A star list's Bayer designation, a Greek (UTF-8) or Latin letter with an optional
// component digit ("γ1", "b", "A2") -> "gam1", "b", "A2"; empty when it is none.
std::string BayerAbbreviation(std::string_view designation);

// What one designation of the SAC database says.
struct SacDesignation {
  std::string bayer;            // "eps1", "P"; empty when it is no Bayer designation
  int flamsteed = 0;            // the first number of "26 And" or "36/37 Her"
  std::string discovererCode;   // "STF", "BU", "h", "H V"
  std::string discovererNumber; // "3056"
};
SacDesignation ParseSacDesignation(std::string_view text);
// The designations among a row's other names ("Mizar/Alcor; STF 1744", "30 Ori").
std::vector<SacDesignation> ParseOtherNames(std::string_view text);

// A discoverer designation in 7 characters, the code left and the number right:
// ("STF", "3056") -> "STF3056", ("STT", "514") -> "STT 514", ("BU", "997") -> "BU  997".
std::string DiscovererDesignation7(std::string_view code, std::string_view number);

// A stellarium double-star designation ("Σ_205", "ΟΣ_38", "H_5_79", "HJ_457") as code
// and number ("STF", "205"); both empty when its code has no ASCII form here.
struct Discoverer {
  std::string code, number;
};
Discoverer ParseStellariumDiscoverer(std::string_view text);
// Lower for the classical visual discoverers, so that they are preferred.
int DiscovererPreference(std::string_view code);

}  // namespace vorna::datagen
