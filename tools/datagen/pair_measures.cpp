#include "tools/datagen/pair_measures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <regex>

namespace vorna::datagen {
namespace {

std::string Capitals(std::string_view side) {
  std::string out;
  for (char c : side) {
    if (c >= 'A' && c <= 'Z' && out.find(c) == std::string::npos) out += c;
  }
  std::sort(out.begin(), out.end());
  return out;
}

PairComponents Sides(std::string_view left, std::string_view right) {
  PairComponents p;
  p.primary = Capitals(left);
  p.companion = Capitals(right);
  p.known = !p.primary.empty() && !p.companion.empty();
  return p;
}

bool AllCapitals(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace

PairComponents SacPairComponents(std::string_view c) {
  if (c.empty()) return Sides("A", "B");
  std::size_t joint = c.find_first_of("xX-");
  // 'X' joins only between the sides ("ABXC"); a capital X at the start is a star.
  if (joint != std::string_view::npos && joint > 0) return Sides(c.substr(0, joint), c.substr(joint + 1));
  if (c.size() == 2 && AllCapitals(c) && c[0] != c[1]) return Sides(c.substr(0, 1), c.substr(1));
  return {};
}

PairComponents Orb6PairComponents(std::string_view c) {
  if (c.empty()) return Sides("A", "B");
  std::size_t joint = c.find_first_of(",-");
  if (joint != std::string_view::npos && joint > 0) return Sides(c.substr(0, joint), c.substr(joint + 1));
  if (c.size() == 2 && AllCapitals(c) && c[0] != c[1]) return Sides(c.substr(0, 1), c.substr(1));
  // "A", "Aa", "Bb": the close pair inside one component.
  if (!c.empty() && c[0] >= 'A' && c[0] <= 'Z' && (c.size() == 1 || std::islower(static_cast<unsigned char>(c[1]))))
    return Sides(c.substr(0, 1), c.substr(0, 1));
  return {};
}

bool ComponentsMatch(const PairComponents& row, const PairComponents& orbit) {
  if (!row.known || !orbit.known || row.SubPair() != orbit.SubPair()) return false;
  if (row.companion != orbit.companion) return false;
  return std::any_of(row.primary.begin(), row.primary.end(),
                     [&](char c) { return orbit.primary.find(c) != std::string::npos; });
}

std::optional<DatedMeasure> ParseDatedMeasure(std::string_view notes) {
  // A year, a few words ("sep", "; then"), the separation with its unit ('', ", s, sec),
  // and the angle after "PA".
  static const std::regex kMeasure(
      R"(\b((?:19|20)[0-9][0-9])\b[^0-9]{0,14}?([0-9]+(?:\.[0-9]+)?)\s*(?:''|"|s\b|sec\b)\s*[;,]?\s*PA\s*([0-9]+(?:\.[0-9]+)?))",
      std::regex::icase);
  std::optional<DatedMeasure> latest;
  std::string text(notes);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kMeasure); it != std::sregex_iterator(); ++it) {
    DatedMeasure m;
    m.year = std::atoi((*it)[1].str().c_str());
    m.separation = std::strtod((*it)[2].str().c_str(), nullptr);
    m.positionAngle = std::strtod((*it)[3].str().c_str(), nullptr);
    if (m.separation <= 0 || m.positionAngle >= 360) continue;
    if (!latest || m.year >= latest->year) latest = m;
  }
  return latest;
}

bool OrbitFitsSeparation(const OrbitElements& elements, double separation) {
  for (double t = kSourceEpochFirst; t <= kSourceEpochLast + 1e-9; t += 0.25) {
    double rho = OrbitPositionAt(elements, t).separation;
    if (separation >= rho / 2 && separation <= rho * 2) return true;
  }
  return false;
}

const Orb6Orbit* PreferredOrbit(const std::vector<const Orb6Orbit*>& orbits) {
  const Orb6Orbit* best = nullptr;
  for (const Orb6Orbit* o : orbits) {
    if (!best || o->grade < best->grade || (o->grade == best->grade && o->referenceYear > best->referenceYear))
      best = o;
  }
  return best;
}

}  // namespace vorna::datagen
