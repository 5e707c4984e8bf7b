// The discoverer designation of a pair (the 7 characters of the map's double-star file)
// chosen across the sources that give one, and the pair's short name in the list.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/datagen/designations.h"
#include "tools/datagen/source_catalogues.h"

namespace vorna::datagen {

// SAC's spelling of a discoverer code in the Washington Double Star form the orbit
// catalogue and the star lists use: "h" -> "HJ" (John Herschel), "Sh" -> "SHJ", "H V" ->
// "H 5" (William Herschel's classes), "BrsO" -> "BSO"; other codes in capitals.
std::string WdsDiscovererCode(std::string_view sacCode);

// What the sources say of one pair, each designation in its 7-character form.
struct DesignationEvidence {
  std::string orbit;                    // of the pair's own orbit; empty without one
  std::vector<std::string> sac;         // SAC's name and other names, in that order
  std::vector<std::string> companions;  // the star lists' designations of the system's companion stars
  std::vector<std::string> primary;     // the star lists' designations of the primary star
  std::vector<std::string> otherPairs;  // orbits of other pairs of the system (a close AB beside AB-D)
};

struct ChosenDesignation {
  std::string designation;  // 7 characters; empty when no source gives one
  std::string correction;   // "STF1070 -> STF1670" where SAC's was mended, else empty
  enum class From { kNone, kOrbit, kSacConfirmed, kSacCorrected, kSacAlone, kCompanion, kPrimary } from = From::kNone;
};

// The pair's own orbit's designation; else SAC's, checked against the star lists and the
// orbits of the system: taken as it is where one of them gives it, mended where they give
// the same number under a longer code of the same discoverer ("STT 178" -> "STTA178",
// Otto Struve's appendix of wide pairs) or the same code with one digit otherwise (SAC's
// "STF 1070" for STF 1670); else a designation the star lists give one of the system's
// companion stars, which names a pair that star belongs to; else one of the primary's
// that no orbit gives another pair of the system.
ChosenDesignation ChooseDesignation(const DesignationEvidence& evidence);

// The short form of a discoverer designation for the 4-character name: the code's first
// letter ("h" for John Herschel's HJ) and the number, "S385", "B753", "h205", two letters
// before a single digit ("BS2"); a four-digit number alone ("2780"), which no Flamsteed
// number reaches. Empty when no form fits.
std::string ShortDiscovererName(std::string_view designation7);

// What a pair's short name is made from.
struct NameSources {
  const StarDesignation* listed = nullptr;  // the star lists' names of the primary in the pair's constellation
  SacDesignation name;                      // SAC's name and other names
  std::vector<SacDesignation> others;
  std::string designation7;                 // the discoverer designation chosen
  std::string sacName;                      // SAC's name as written, the last resort
};
// SAC's Bayer letter of the pair, from its name or else its other names.
std::string SacBayer(const NameSources& from);
// The stems a name may be made of, best first, each of at most 4 characters: a Greek
// letter, then a Flamsteed number, then a Latin letter (Bayer's or Lacaille's, "p Eri"),
// the star lists' before SAC's; then the short form of the discoverer designation.
std::vector<std::string> NameStems(const NameSources& from);

// The pair's place in its system: the system's main pair (its A-B, its only pair, or a
// pair of another star of its own) takes a stem bare, the others the companion's letter.
struct NameRole {
  bool mainPair = true;
  char primary = 'A', companion = 'B';  // component letters; 0 where unknown
};
// The first name not yet taken: a main pair's bare stem, or the stem with the
// companion's letter ("sigD"), both letters where the primary is not A ("beBC"); where
// that does not fit, the next stem; then the stem's end with the letter ("2666" ->
// "666C"), then the stem with a digit. Empty when even that is taken.
std::string AllocateName(const std::vector<std::string>& stems, const NameRole& role, const std::set<std::string>& taken);

}  // namespace vorna::datagen
