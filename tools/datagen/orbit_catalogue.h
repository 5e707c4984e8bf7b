// The Sixth Catalog of Orbits of Visual Binary Stars (ORB6), read from its fixed-width
// text version into plain records with the elements in the units the ephemeris takes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scope/orbit_ephemeris.h"

namespace vorna::datagen {

struct Orb6Orbit {
  int line = 0;                 // line number in the file, for messages
  double ra = 0, dec = 0;       // J2000 position of the primary, degrees
  std::string wds;              // "12417-0127"
  std::string discoverer;       // 7 characters, code left and number right: "STF1670", "MKT  11";
                                // empty where the catalogue gives another kind of name
  std::string components;       // "AB", "Aa,Ab", "AB-C", "Cc-D", or empty
  int hd = 0, hip = 0;          // 0: not given
  std::optional<double> mag1, mag2;
  OrbitElements elements;       // period in Besselian years, a in arc-seconds, T a Besselian year
  int grade = 0;                // 1 (definitive) .. 5 (indeterminate), 8 and 9 (astrometric, interferometric)
  std::string reference;        // "Sca2007c"
  int referenceYear = 0;        // 2007; 0 when the reference gives none
};

struct Orb6Catalogue {
  std::vector<Orb6Orbit> orbits;  // with all seven elements, in file order
  int incomplete = 0;             // rows left out for a missing or impossible element
};

// Throws std::runtime_error naming the file and line when the file is missing or a row is
// malformed.
Orb6Catalogue ReadOrb6Orbits(const std::string& path);

}  // namespace vorna::datagen
