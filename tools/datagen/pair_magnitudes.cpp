#include "tools/datagen/pair_magnitudes.h"

#include <cmath>

namespace vorna::datagen {
namespace {

double Hundredths(double m) { return std::round(m * 100.0) / 100.0; }

}  // namespace

double CombinedMagnitude(const std::vector<double>& magnitudes) {
  double flux = 0;
  for (double m : magnitudes) flux += std::pow(10.0, -0.4 * m);
  return -2.5 * std::log10(flux);
}

PairMagnitudes ChooseMagnitudes(double sacMag1, double sacMag2, const SacCompanion& companion,
                                const std::vector<SacCompanion>& others, double primaryHip, double companionHip) {
  PairMagnitudes sac{sacMag1, sacMag2, MagnitudeSource::kSac};
  double alone = std::fabs(primaryHip - sacMag1);
  // The companions whose light may lie in the primary's Hipparcos star: those closer
  // than the merged separation, or than twice it; whichever reading (the primary alone,
  // or with these) Hipparcos fits best.
  std::vector<double> near{sacMag1}, further{sacMag1};
  std::vector<SacCompanion> all = others;
  all.push_back(companion);
  for (const SacCompanion& c : all) {
    if (c.ownStar || std::fabs(c.magnitude - sacMag1) >= kNegligibleCompanion) continue;
    if (c.separation < kHipparcosMergedSeparation) near.push_back(c.magnitude);
    if (c.separation < 2 * kHipparcosMergedSeparation) further.push_back(c.magnitude);
  }
  std::vector<double> merged{sacMag1};
  double best = alone;
  for (const std::vector<double>* reading : {&near, &further}) {
    double miss = std::fabs(primaryHip - CombinedMagnitude(*reading));
    if (reading->size() > 1 && miss < best) {
      best = miss;
      merged = *reading;
    }
  }
  if (merged.size() > 1) {
    // SAC's differences share out the Hipparcos light; SAC's own primary is sometimes
    // the system's total already, which this mends too.
    double flux = 0;
    for (double m : merged) flux += std::pow(10.0, -0.4 * (m - sacMag1));
    double primary = primaryHip + 2.5 * std::log10(flux);
    if (std::fabs(primary - sacMag1) > kMagnitudeTrustLimit) return sac;
    double second = companion.ownStar && std::fabs(companionHip - sacMag2) <= kMagnitudeTrustLimit
                        ? companionHip
                        : Hundredths(primary + sacMag2 - sacMag1);
    return {Hundredths(primary), second, MagnitudeSource::kCombinedLight};
  }
  if (alone > kMagnitudeTrustLimit) return sac;
  if (companion.ownStar && std::fabs(companionHip - sacMag2) <= kMagnitudeTrustLimit)
    return {primaryHip, companionHip, MagnitudeSource::kHipparcosBoth};
  return {primaryHip, sacMag2, MagnitudeSource::kHipparcosPrimary};
}

}  // namespace vorna::datagen
