// The catalogue of pairs made from the SAC database: selection, identification of the
// primary star, names, flags and minimum aperture.
#pragma once

#include <string>
#include <vector>

#include "catalogue/double_star_record.h"
#include "tools/datagen/source_catalogues.h"

namespace vorna::datagen {

// The selection: a primary no fainter than this, a companion no fainter than that, and
// a separation within the range. The cut keeps the catalogue within the 27 pages of 23
// pairs the list screen is laid out for, with the famous showpieces inside it.
inline constexpr double kFaintestPrimary = 6.5;
inline constexpr double kFaintestCompanion = 10.0;
inline constexpr double kClosestSeparation = 0.3;
inline constexpr double kWidestSeparation = 120.0;
inline constexpr int kFewestPairs = 598;
inline constexpr int kMostPairs = 620;

// The position angle stored where the source gives none.
inline constexpr int kNoPositionAngle = 999;

struct CataloguePair {
  DoubleStarRecord record;
  int hip = 0;                // the primary's Hipparcos number
  double raDegrees = 0;       // the primary's position, for the order
  std::string designation7;   // discoverer designation for the map's double-star file
  int sacLine = 0;
};

struct Catalogue {
  std::vector<CataloguePair> pairs;  // in file order: by constellation, then RA
  std::vector<std::string> report;   // the summary lines
  std::string problem;               // set when the pair count leaves the range above
};

Catalogue BuildCatalogue(const Sources& sources);

}  // namespace vorna::datagen
