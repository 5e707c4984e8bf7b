#include "tools/datagen/star_identification.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace vorna::datagen {
namespace {

constexpr double kRad = std::numbers::pi / 180.0;

// How far the SAC position may lie from the primary's Hipparcos position, in arc-minutes:
// SAC gives RA to 0.1 minute of time (sometimes to the whole minute) and Dec to the
// arc-minute, and a few positions are off by more.
constexpr double kSearchRadius = 15.0;
constexpr double kSaoRadius = 30.0;
// The Hipparcos magnitude of a close pair is the combined light, brighter than SAC's mag1.
constexpr double kMagnitudeTolerance = 1.5;
// A companion is found within this of its place (arc-seconds, or this share of the
// separation) and of its magnitude.
constexpr double kCompanionPlaceSlack = 2.0;
constexpr double kCompanionPlaceShare = 0.15;
constexpr double kCompanionMagnitudeTolerance = 1.5;

}  // namespace

double ArcMinutesBetween(double ra1, double dec1, double ra2, double dec2) {
  double s1 = std::sin((dec2 - dec1) * kRad / 2), s2 = std::sin((ra2 - ra1) * kRad / 2);
  double h = s1 * s1 + std::cos(dec1 * kRad) * std::cos(dec2 * kRad) * s2 * s2;
  return 2 * std::asin(std::min(1.0, std::sqrt(h))) / kRad * 60.0;
}

void OffsetPosition(double ra, double dec, double separation, double positionAngle, double& toRa, double& toDec) {
  double d = separation / 3600.0 * kRad, p = positionAngle * kRad, d0 = dec * kRad;
  double sinDec = std::sin(d0) * std::cos(d) + std::cos(d0) * std::sin(d) * std::cos(p);
  toDec = std::asin(std::clamp(sinDec, -1.0, 1.0)) / kRad;
  double dRa = std::atan2(std::sin(p) * std::sin(d) * std::cos(d0), std::cos(d) - std::sin(d0) * sinDec);
  toRa = std::fmod(ra + dRa / kRad + 360.0, 360.0);
}

void RelativePosition(double ra1, double dec1, double ra2, double dec2, double& separation, double& positionAngle) {
  separation = ArcMinutesBetween(ra1, dec1, ra2, dec2) * 60.0;
  double dRa = (ra2 - ra1) * kRad, d1 = dec1 * kRad, d2 = dec2 * kRad;
  double theta = std::atan2(std::sin(dRa) * std::cos(d2), std::cos(d1) * std::sin(d2) - std::sin(d1) * std::cos(d2) * std::cos(dRa));
  positionAngle = std::fmod(theta / kRad + 360.0, 360.0);
}

StarIndex::StarIndex(const Sources& sources) : sources_(sources) {
  for (const HipStar& s : sources.stars) byRa_.push_back(&s);
  std::sort(byRa_.begin(), byRa_.end(), [](const HipStar* a, const HipStar* b) {
    return a->ra != b->ra ? a->ra < b->ra : a->hip < b->hip;
  });
}

template <typename Visit>
void StarIndex::ForEachNear(double ra, double dec, double radiusArcMinutes, Visit visit) const {
  double cosDec = std::max(0.01, std::cos(dec * kRad));
  double halfWidth = std::min(180.0, radiusArcMinutes / 60.0 / cosDec);
  auto scan = [&](double lo, double hi) {
    auto first = std::lower_bound(byRa_.begin(), byRa_.end(), lo, [](const HipStar* s, double v) { return s->ra < v; });
    for (auto it = first; it != byRa_.end() && (*it)->ra <= hi; ++it) {
      if (ArcMinutesBetween(ra, dec, (*it)->ra, (*it)->dec) <= radiusArcMinutes) visit(**it);
    }
  };
  scan(std::max(0.0, ra - halfWidth), std::min(360.0, ra + halfWidth));
  if (ra - halfWidth < 0) scan(ra - halfWidth + 360.0, 360.0);
  if (ra + halfWidth > 360) scan(0.0, ra + halfWidth - 360.0);
}

const HipStar* StarIndex::BestFit(double ra, double dec, double mag) const {
  const HipStar* best = nullptr;
  double bestScore = 0;
  ForEachNear(ra, dec, kSearchRadius, [&](const HipStar& s) {
    if (sources_.HdOf(s.hip) == 0 || std::fabs(s.mag - mag) > kMagnitudeTolerance) return;
    double score = Score(s, ra, dec, mag);
    if (!best || score < bestScore || (score == bestScore && s.hip < best->hip)) {
      best = &s;
      bestScore = score;
    }
  });
  return best;
}

double StarIndex::Score(const HipStar& s, double ra, double dec, double mag) {
  return ArcMinutesBetween(ra, dec, s.ra, s.dec) + 2.0 * std::fabs(s.mag - mag);
}

const HipStar* StarIndex::CompanionOf(const HipStar& primary, double separation, double positionAngle, double mag) const {
  double slack = std::max(kCompanionPlaceSlack, kCompanionPlaceShare * separation);
  // With an angle: the star nearest the companion's place; without one: the star whose
  // distance from the primary comes nearest the separation.
  double ra = primary.ra, dec = primary.dec, radius = separation + slack;
  if (positionAngle >= 0) {
    OffsetPosition(primary.ra, primary.dec, separation, positionAngle, ra, dec);
    radius = slack;
  }
  const HipStar* best = nullptr;
  double bestMiss = 0;
  ForEachNear(ra, dec, radius / 60.0, [&](const HipStar& s) {
    if (s.hip == primary.hip || std::fabs(s.mag - mag) > kCompanionMagnitudeTolerance) return;
    double miss = positionAngle >= 0 ? ArcMinutesBetween(ra, dec, s.ra, s.dec) * 60.0
                                     : std::fabs(ArcMinutesBetween(ra, dec, s.ra, s.dec) * 60.0 - separation);
    if (miss <= slack && (!best || miss < bestMiss)) {
      best = &s;
      bestMiss = miss;
    }
  });
  return best;
}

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

const HipStar* IdentifyPrimary(const RowForIdentification& row, const Sources& sources, const StarIndex& index,
                               IdentificationCounts& counts) {
  double mag = row.mag1;
  const HipStar* bySao = nullptr;
  if (!row.sac->sao.empty()) {
    auto it = sources.crossIds.hipOfSao.find(std::atoi(row.sac->sao.c_str()));
    const HipStar* s = it == sources.crossIds.hipOfSao.end() ? nullptr : sources.Star(it->second);
    if (!s || sources.HdOf(s->hip) == 0) {
      ++counts.saoUnknown;
    } else if (ArcMinutesBetween(row.ra, row.dec, s->ra, s->dec) > kSaoRadius || std::fabs(s->mag - mag) > kMagnitudeTolerance) {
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

}  // namespace vorna::datagen
