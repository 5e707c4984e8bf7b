#include "tools/datagen/catalogue_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <stdexcept>

#include "map/star_zone_record.h"
#include "search/search_criteria.h"
#include "shell/format.h"
#include "tools/datagen/designations.h"
#include "tools/datagen/pair_rules.h"
#include "tools/datagen/sky_regions.h"

namespace vorna::datagen {
namespace {

// SAC values that are plainly wrong, replaced by published measures.
struct Correction {
  std::string_view constellation, name, components;
  double separation;
  int positionAngle;
  std::string_view why;
};
constexpr Correction kCorrections[] = {
    // SAC gives Castor AB as 2.2" at 164 deg: a separation decades old together with the
    // position angle of component C. The pair stood at 4.5", 58 deg in 2008 (ephemeris
    // of the Washington Double Star orbit), the epoch of the SAC release.
    {"GEM", "Alpha Gem", "", 4.5, 58, "Castor AB: 2.2\" at 164 deg (C's angle) -> 4.5\" at 58 deg (2008 orbit)"},
};

// How far the SAC position may lie from the primary's Hipparcos position, in arc-minutes:
// SAC gives RA to 0.1 minute of time (sometimes to the whole minute) and Dec to the
// arc-minute, and a few positions are off by more.
constexpr double kSearchRadius = 15.0;
constexpr double kSaoRadius = 30.0;
// The Hipparcos magnitude of a close pair is the combined light, brighter than SAC's mag1.
constexpr double kMagnitudeTolerance = 1.5;

struct Row {
  const SacRow* sac = nullptr;
  std::size_t system = 0;  // index of the system's first row
  std::optional<double> mag1, mag2, separation;
  int positionAngle = kNoPositionAngle;
  SacDesignation name;
  std::vector<SacDesignation> others;
  bool hasPosition = false;
  double ra = 0, dec = 0;  // SAC position, degrees
  const Correction* correction = nullptr;
};

bool ParseSacPosition(const SacRow& r, double& ra, double& dec) {
  int h = 0, d = 0, dm = 0;
  double m = 0;
  char sign = 0;
  if (std::sscanf(r.ra.c_str(), "%d %lf", &h, &m) != 2) return false;
  if (std::sscanf(r.dec.c_str(), "%c%d %d", &sign, &d, &dm) != 3 || (sign != '+' && sign != '-')) return false;
  ra = (h + m / 60.0) * 15.0;
  dec = (d + dm / 60.0) * (sign == '-' ? -1 : 1);
  return true;
}

double ArcMinutesBetween(double ra1, double dec1, double ra2, double dec2) {
  constexpr double kRad = std::numbers::pi / 180.0;
  double s1 = std::sin((dec2 - dec1) * kRad / 2), s2 = std::sin((ra2 - ra1) * kRad / 2);
  double h = s1 * s1 + std::cos(dec1 * kRad) * std::cos(dec2 * kRad) * s2 * s2;
  return 2 * std::asin(std::min(1.0, std::sqrt(h))) / kRad * 60.0;
}

// The letter of a pair's companion ("AC" -> 'C', "ABxC" -> 'C', "" -> 'B'), of its
// primary ("BC" -> 'B', "" -> 'A').
char LastComponent(std::string_view components) {
  if (components.empty()) return 'B';
  for (std::size_t i = components.size(); i-- > 0;) {
    char c = components[i];
    if (c >= 'A' && c <= 'Z' && c != 'X') return c;
  }
  return 0;
}
char FirstComponent(std::string_view components) {
  if (components.empty()) return 'A';
  for (char c : components) {
    if (c >= 'A' && c <= 'Z' && c != 'X') return c;
  }
  return 0;
}

// Hipparcos stars with an HD number, sorted by RA, for the search by position.
class StarIndex {
 public:
  explicit StarIndex(const Sources& sources) {
    for (const HipStar& s : sources.stars) {
      if (sources.HdOf(s.hip) != 0) byRa_.push_back(&s);
    }
    std::sort(byRa_.begin(), byRa_.end(), [](const HipStar* a, const HipStar* b) {
      return a->ra != b->ra ? a->ra < b->ra : a->hip < b->hip;
    });
  }

  // The star that best fits a position and magnitude: the smallest distance (arc-
  // minutes) plus twice the magnitude difference; nullptr when none is near enough.
  const HipStar* BestFit(double ra, double dec, double mag) const {
    double cosDec = std::max(0.01, std::cos(dec * std::numbers::pi / 180.0));
    double halfWidth = std::min(180.0, kSearchRadius / 60.0 / cosDec);
    const HipStar* best = nullptr;
    double bestScore = 0;
    auto consider = [&](double lo, double hi) {
      auto first = std::lower_bound(byRa_.begin(), byRa_.end(), lo, [](const HipStar* s, double v) { return s->ra < v; });
      for (auto it = first; it != byRa_.end() && (*it)->ra <= hi; ++it) {
        const HipStar* s = *it;
        double d = ArcMinutesBetween(ra, dec, s->ra, s->dec);
        if (d > kSearchRadius || std::fabs(s->mag - mag) > kMagnitudeTolerance) continue;
        double score = Score(*s, ra, dec, mag);
        if (!best || score < bestScore || (score == bestScore && s->hip < best->hip)) {
          best = s;
          bestScore = score;
        }
      }
    };
    consider(std::max(0.0, ra - halfWidth), std::min(360.0, ra + halfWidth));
    if (ra - halfWidth < 0) consider(ra - halfWidth + 360.0, 360.0);
    if (ra + halfWidth > 360) consider(0.0, ra + halfWidth - 360.0);
    return best;
  }

  static double Score(const HipStar& s, double ra, double dec, double mag) {
    return ArcMinutesBetween(ra, dec, s.ra, s.dec) + 2.0 * std::fabs(s.mag - mag);
  }

 private:
  std::vector<const HipStar*> byRa_;
};

bool DesignationNames(const SacDesignation& d, const StarDesignation& star) {
  if (!d.bayer.empty()) {
    if (star.bayer == d.bayer) return true;
    bool sacHasDigit = std::isdigit(static_cast<unsigned char>(d.bayer.back()));
    std::string letter = star.bayer;
    while (!letter.empty() && std::isdigit(static_cast<unsigned char>(letter.back()))) letter.pop_back();
    return !sacHasDigit && letter == d.bayer;
  }
  return d.flamsteed != 0 && star.flamsteed == d.flamsteed;
}

struct IdentificationCounts {
  int agreed = 0, saoOnly = 0, positionOnly = 0, byName = 0, byFit = 0, saoUnknown = 0, saoRejected = 0;
  std::vector<std::string> disagreements;
};

// The primary's Hipparcos star: through SAC's SAO number and the cross index, and by
// position and magnitude; where both give a star and they differ, the one the pair's
// Bayer or Flamsteed designation names wins, else the one that fits better.
const HipStar* Identify(const Row& row, const Sources& sources, const StarIndex& index, IdentificationCounts& counts) {
  double mag = *row.mag1;
  const HipStar* bySao = nullptr;
  if (!row.sac->sao.empty()) {
    auto it = sources.crossIds.hipOfSao.find(std::atoi(row.sac->sao.c_str()));
    const HipStar* s = it == sources.crossIds.hipOfSao.end() ? nullptr : sources.Star(it->second);
    if (!s || sources.HdOf(s->hip) == 0) {
      ++counts.saoUnknown;
    } else if (ArcMinutesBetween(row.ra, row.dec, s->ra, s->dec) > kSaoRadius ||
               std::fabs(s->mag - mag) > kMagnitudeTolerance) {
      ++counts.saoRejected;
    } else {
      bySao = s;
    }
  }
  const HipStar* byPosition = index.BestFit(row.ra, row.dec, mag);
  if (bySao && byPosition) {
    if (sources.HdOf(bySao->hip) == sources.HdOf(byPosition->hip)) {
      ++counts.agreed;
      return bySao;
    }
    auto note = [&](const HipStar* chosen, const char* how) {
      counts.disagreements.push_back(row.sac->constellation + " " + row.sac->name + ": SAO HD " +
                                     std::to_string(sources.HdOf(bySao->hip)) + ", position HD " +
                                     std::to_string(sources.HdOf(byPosition->hip)) + " -> " +
                                     std::to_string(sources.HdOf(chosen->hip)) + " " + how);
      return chosen;
    };
    for (const HipStar* candidate : {bySao, byPosition}) {
      auto d = sources.designations.find(candidate->hip);
      if (d == sources.designations.end() || d->second.constellation != row.sac->constellation) continue;
      const HipStar* other = candidate == bySao ? byPosition : bySao;
      auto od = sources.designations.find(other->hip);
      bool otherNamed = od != sources.designations.end() && DesignationNames(row.name, od->second);
      if (DesignationNames(row.name, d->second) && !otherNamed) {
        ++counts.byName;
        return note(candidate, "(by name)");
      }
    }
    ++counts.byFit;
    bool saoFits = StarIndex::Score(*bySao, row.ra, row.dec, mag) <= StarIndex::Score(*byPosition, row.ra, row.dec, mag);
    return note(saoFits ? bySao : byPosition, "(by fit)");
  }
  if (bySao) ++counts.saoOnly;
  if (byPosition) ++counts.positionOnly;
  return bySao ? bySao : byPosition;
}

bool InProgram(const std::string& constellation) {
  return std::find(ConstellationAbbreviations.begin(), ConstellationAbbreviations.end(), constellation) !=
         ConstellationAbbreviations.end();
}

int ConstellationIndex(const std::string& constellation) {
  return static_cast<int>(std::find(ConstellationAbbreviations.begin(), ConstellationAbbreviations.end(), constellation) -
                          ConstellationAbbreviations.begin());
}

std::vector<Row> ReadRows(const Sources& sources) {
  std::vector<Row> rows;
  for (const SacRow& s : sources.sac) {
    Row r;
    r.sac = &s;
    r.name = ParseSacDesignation(s.name);
    r.others = ParseOtherNames(s.otherNames);
    r.hasPosition = ParseSacPosition(s, r.ra, r.dec);
    r.mag1 = ParseLeadingNumber(s.mag1);
    r.mag2 = ParseLeadingNumber(s.mag2);
    r.separation = ParseLeadingNumber(s.separation);
    if (auto pa = ParseLeadingNumber(s.positionAngle)) r.positionAngle = static_cast<int>(std::lround(*pa)) % 360;
    for (const Correction& c : kCorrections) {
      if (c.constellation == s.constellation && c.name == s.name && c.components == s.components) {
        r.correction = &c;
        r.separation = c.separation;
        r.positionAngle = c.positionAngle;
      }
    }
    // A system: the rows that follow one another in one constellation under one name
    // or at one position.
    std::size_t i = rows.size();
    r.system = i;
    if (i > 0) {
      const SacRow& p = *rows[i - 1].sac;
      if (p.constellation == s.constellation && (p.name == s.name || (p.ra == s.ra && p.dec == s.dec)))
        r.system = rows[i - 1].system;
    }
    rows.push_back(std::move(r));
  }
  // A follow-on row without its primary's magnitude takes it from the system: from the
  // row that gave that component as a companion ("AB" for a "BC" row), else from the
  // system's first row.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Row& r = rows[i];
    if (r.mag1 || !r.sac->mag1.empty() || r.system == i) continue;
    char primary = FirstComponent(r.sac->components);
    for (std::size_t j = r.system; j < i && primary != 'A' && primary != 0; ++j) {
      if (LastComponent(rows[j].sac->components) == primary && rows[j].mag2) r.mag1 = rows[j].mag2;
    }
    if (!r.mag1) r.mag1 = rows[r.system].mag1;
  }
  return rows;
}

std::string Joined(const std::vector<std::string>& items, std::size_t limit = 12) {
  std::string out;
  for (std::size_t i = 0; i < items.size() && i < limit; ++i) out += (i ? ", " : "") + items[i];
  if (items.size() > limit) out += ", ...";
  return out;
}

std::string Describe(const Row& r) { return r.sac->constellation + " " + r.sac->name + (r.sac->components.empty() ? "" : " " + r.sac->components); }

// The pair's short name candidates, best first, each of at most 4 characters.
std::vector<std::string> NameCandidates(const Row& r, const Sources& sources, int hip) {
  std::vector<std::string> out;
  auto add = [&](const std::string& s) {
    if (!s.empty() && s.size() <= 4 && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  };
  add(r.name.bayer);
  for (const auto& o : r.others) add(o.bayer);
  if (r.name.flamsteed) add(std::to_string(r.name.flamsteed));
  for (const auto& o : r.others) {
    if (o.flamsteed) add(std::to_string(o.flamsteed));
  }
  auto star = sources.designations.find(hip);
  if (star != sources.designations.end() && star->second.constellation == r.sac->constellation) {
    add(star->second.bayer);
    if (star->second.flamsteed) add(std::to_string(star->second.flamsteed));
  }
  add(r.name.discovererNumber);
  for (const auto& o : r.others) add(o.discovererNumber);
  if (out.empty()) add(r.sac->name.substr(0, std::min<std::size_t>(4, r.sac->name.find(' '))));
  return out;
}

// "UMA" -> "UMa", "GEM" -> "Gem".
std::string IauSpelling(const std::string& capitals) {
  static constexpr std::string_view kTwoCapitals[] = {"CMa", "CMi", "CVn", "CrA", "CrB", "LMi", "PsA", "TrA", "UMa", "UMi"};
  for (std::string_view s : kTwoCapitals) {
    std::string upper(s);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == capitals) return std::string(s);
  }
  std::string out = capitals;
  for (std::size_t i = 1; i < out.size(); ++i) out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[i])));
  return out;
}

std::string MapDesignation(const Row& r, const Sources& sources, int hip, const std::string& shortName) {
  if (!r.name.discovererCode.empty()) return DiscovererDesignation7(r.name.discovererCode, r.name.discovererNumber);
  for (const auto& o : r.others) {
    if (!o.discovererCode.empty()) return DiscovererDesignation7(o.discovererCode, o.discovererNumber);
  }
  auto d = sources.discoverers.find(hip);
  if (d != sources.discoverers.end() && !d->second.empty()) return d->second.front();
  // No discoverer known: the Bayer or Flamsteed name with the constellation, "alf Gem".
  std::string con = IauSpelling(r.sac->constellation);
  std::string out = shortName;
  out.resize(4, ' ');
  out += con;
  out.resize(7, ' ');
  return out;
}

}  // namespace

Catalogue BuildCatalogue(const Sources& sources) {
  std::vector<Row> rows = ReadRows(sources);
  StarIndex index(sources);
  IdentificationCounts ids;
  std::map<std::string, int> outsideProgram;
  int noValues = 0, outsideCut = 0, noPosition = 0;
  std::vector<std::string> noHd, notOnMap, badDeclination, duplicates, corrected;

  // Component letters per system.
  std::map<std::size_t, std::string> systemLetters;
  for (const Row& r : rows) {
    std::string& letters = systemLetters[r.system];
    for (char c : ComponentLetters(r.sac->components)) {
      if (letters.find(c) == std::string::npos) letters += c;
    }
  }

  struct Kept {
    const Row* row;
    CataloguePair pair;
  };
  std::vector<Kept> kept;
  for (const Row& r : rows) {
    const SacRow& s = *r.sac;
    if (!InProgram(s.constellation)) {
      ++outsideProgram[s.constellation];
      continue;
    }
    if (!r.mag1 || !r.mag2 || !r.separation) {
      ++noValues;
      continue;
    }
    if (*r.mag1 > kFaintestPrimary + 1e-9 || *r.mag2 > kFaintestCompanion + 1e-9 ||
        *r.separation < kClosestSeparation - 1e-9 || *r.separation > kWidestSeparation + 1e-9) {
      ++outsideCut;
      continue;
    }
    if (!r.hasPosition) {
      ++noPosition;
      continue;
    }
    const HipStar* star = Identify(r, sources, index, ids);
    if (!star) {
      noHd.push_back(Describe(r));
      continue;
    }
    std::int32_t raUnits = RaUnits(star->ra), decUnits = DecUnits(star->dec);
    int zone = ZoneOf(raUnits, decUnits);
    if (star->mag >= 9.0 || zone == 0 || zone == kZoneCount) {
      // Zone 50 lies beyond the map's search by HD number.
      notOnMap.push_back(Describe(r));
      continue;
    }
    CataloguePair p;
    DoubleStarRecord& rec = p.record;
    rec.constellation = s.constellation;
    rec.hd = sources.HdOf(star->hip);
    std::int64_t raMinutes = RoundHalfAway(star->ra / 15.0 * 60.0) % (24 * 60);
    rec.raHours = static_cast<std::int8_t>(raMinutes / 60);
    rec.raMinutes = static_cast<std::uint8_t>(raMinutes % 60);
    std::int64_t decMinutes = RoundHalfAway(std::fabs(star->dec) * 60.0);
    if (star->dec < 0 && decMinutes > 0 && decMinutes < 60) {
      badDeclination.push_back(Describe(r));
      continue;
    }
    rec.decDegrees = static_cast<std::int8_t>((star->dec < 0 ? -1 : 1) * (decMinutes / 60));
    rec.decMinutes = static_cast<std::uint8_t>(decMinutes % 60);
    rec.mag1 = *r.mag1;
    rec.mag2 = *r.mag2;
    rec.separation = *r.separation;
    rec.positionAngle = static_cast<std::uint16_t>(r.positionAngle);
    rec.colourful = NotesColourContrast(s.notes) ? 1 : 0;
    rec.multiple = systemLetters[r.system].size() >= 3 ? 2 : 0;
    rec.test = IsTestPair(s.notes, rec.mag1, rec.mag2, rec.separation) ? 3 : 0;
    rec.minAperture = static_cast<std::uint16_t>(MinimumAperture(rec.mag1, rec.mag2, rec.separation));
    p.hip = star->hip;
    p.raDegrees = star->ra;
    p.sacLine = s.line;

    // The same pair listed twice: same primary (or same name), separation within 10 % and
    // PA within 10 deg.
    const Kept* twin = nullptr;
    for (const Kept& k : kept) {
      const DoubleStarRecord& o = k.pair.record;
      double paDiff = std::fabs(static_cast<double>(o.positionAngle) - rec.positionAngle);
      paDiff = std::min(paDiff, 360.0 - paDiff);
      bool samePair = o.hd == rec.hd || (k.row->sac->name == s.name && o.constellation == rec.constellation);
      if (samePair && std::fabs(o.separation - rec.separation) <= 0.1 * std::max<double>(o.separation, rec.separation) &&
          paDiff <= 10.0)
        twin = &k;
    }
    if (twin) {
      duplicates.push_back(Describe(r) + " (= " + Describe(*twin->row) + ")");
      continue;
    }
    if (r.correction) corrected.push_back(std::string(r.correction->why));
    kept.push_back({&r, p});
  }

  std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
    int ca = ConstellationIndex(a.pair.record.constellation), cb = ConstellationIndex(b.pair.record.constellation);
    if (ca != cb) return ca < cb;
    if (a.pair.raDegrees != b.pair.raDegrees) return a.pair.raDegrees < b.pair.raDegrees;
    return a.pair.sacLine < b.pair.sacLine;
  });

  // Names, unique within each constellation, given in catalogue order.
  std::map<std::string, std::set<std::string>> used;
  Catalogue catalogue;
  for (Kept& k : kept) {
    std::set<std::string>& taken = used[k.pair.record.constellation];
    std::vector<std::string> candidates = NameCandidates(*k.row, sources, k.pair.hip);
    char companion = LastComponent(k.row->sac->components);
    std::string name;
    auto tryName = [&](const std::string& c) {
      if (name.empty() && !c.empty() && !taken.count(c)) name = c;
    };
    // Another pair of the same system takes the name with the companion's letter; when
    // that does not fit, a further designation; then the name's end with the letter
    // ("2666" -> "666C").
    for (const std::string& c : candidates) {
      tryName(c);
      if (companion && c.size() < 4) tryName(c + companion);
    }
    for (const std::string& c : candidates) {
      if (companion) tryName((c.size() < 4 ? c : c.substr(c.size() - 3)) + companion);
    }
    for (char digit = '2'; name.empty() && digit <= '9'; ++digit) {
      std::string c = candidates.front().substr(0, 3) + digit;
      if (!taken.count(c)) name = c;
    }
    if (name.empty()) throw std::runtime_error("no unique name for " + Describe(*k.row));
    taken.insert(name);
    k.pair.record.name = name;
    k.pair.designation7 = MapDesignation(*k.row, sources, k.pair.hip, name);
    catalogue.pairs.push_back(k.pair);
  }

  int n = static_cast<int>(catalogue.pairs.size());
  std::vector<std::string>& rep = catalogue.report;
  rep.push_back("doubles.dat: " + std::to_string(n) + " pairs kept of " + std::to_string(rows.size()) + " SAC rows");
  std::vector<std::string> outside;
  int outsideCount = 0;
  for (const auto& [con, count] : outsideProgram) {
    outside.push_back(con + " " + std::to_string(count));
    outsideCount += count;
  }
  rep.push_back("  not in the program's 57 constellations: " + std::to_string(outsideCount) + " rows (" +
                Joined(outside, 100) + ")");
  rep.push_back("  magnitude or separation not given: " + std::to_string(noValues) + " rows");
  rep.push_back("  outside the cut (primary <= " + FormatFixed(kFaintestPrimary, 1) + ", companion <= " +
                FormatFixed(kFaintestCompanion, 1) + ", separation " + FormatFixed(kClosestSeparation, 1) + "\" to " +
                FormatFixed(kWidestSeparation, 0) + "\"): " +
                std::to_string(outsideCut) + " rows");
  if (noPosition) rep.push_back("  unreadable position: " + std::to_string(noPosition) + " rows");
  rep.push_back("  dropped, no HD number found: " + std::to_string(noHd.size()) + (noHd.empty() ? "" : " (" + Joined(noHd) + ")"));
  rep.push_back("  dropped, primary not among the map's stars: " + std::to_string(notOnMap.size()) +
                (notOnMap.empty() ? "" : " (" + Joined(notOnMap) + ")"));
  rep.push_back("  dropped, declination between 0 and -1 deg: " + std::to_string(badDeclination.size()) +
                (badDeclination.empty() ? "" : " (" + Joined(badDeclination) + ")"));
  rep.push_back("  dropped, the same pair listed twice: " + std::to_string(duplicates.size()) +
                (duplicates.empty() ? "" : " (" + Joined(duplicates) + ")"));
  for (const std::string& c : corrected) rep.push_back("  corrected: " + c);
  rep.push_back("  primary star: SAO and position agree " + std::to_string(ids.agreed) + ", SAO only " +
                std::to_string(ids.saoOnly) + ", position only " + std::to_string(ids.positionOnly) + ", disagree " +
                std::to_string(ids.byName + ids.byFit) + " (settled by the pair's name " + std::to_string(ids.byName) +
                ", by position and magnitude " + std::to_string(ids.byFit) + "); SAO number unknown " +
                std::to_string(ids.saoUnknown) + ", SAO star elsewhere or of another magnitude " +
                std::to_string(ids.saoRejected));
  rep.push_back("    disagreements: " + Joined(ids.disagreements, 100));
  std::map<int, int> perConstellation;
  for (const CataloguePair& p : catalogue.pairs) ++perConstellation[ConstellationIndex(p.record.constellation)];
  std::string counts;
  for (const auto& [i, count] : perConstellation)
    counts += (counts.empty() ? "" : " ") + std::string(ConstellationAbbreviations[i]) + " " + std::to_string(count);
  rep.push_back("  per constellation: " + counts);
  if (n < kFewestPairs || n > kMostPairs)
    catalogue.problem = "the catalogue holds " + std::to_string(n) + " pairs, outside " + std::to_string(kFewestPairs) +
                        " to " + std::to_string(kMostPairs);
  return catalogue;
}

}  // namespace vorna::datagen
