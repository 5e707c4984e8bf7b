// The discoverer designation of a pair (the 7 characters of the map's double-star file)
// chosen across the sources that give one, and the pair's short name in the list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/datagen/designations.h"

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

}  // namespace vorna::datagen
