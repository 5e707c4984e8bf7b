// The magnitudes a catalogue pair gets: Hipparcos V where its light is the component's
// own, so that the list and the sky map (drawn from Hipparcos) agree; where Hipparcos
// measured a close pair as one star, that light shared out as SAC's differences say.
#pragma once

#include <vector>

namespace vorna::datagen {

// The magnitude of stars seen as one.
double CombinedMagnitude(const std::vector<double>& magnitudes);

enum class MagnitudeSource {
  kHipparcosBoth,     // both components are Hipparcos stars of their own
  kHipparcosPrimary,  // the primary's Hipparcos light is its own; SAC's companion
  kCombinedLight,     // the primary's Hipparcos light holds its close companions: shared out
  kSac,               // Hipparcos disagrees with SAC by more than a magnitude, or has no star for it
};

struct PairMagnitudes {
  double mag1 = 0, mag2 = 0;
  MagnitudeSource source = MagnitudeSource::kSac;
};

// Hipparcos and SAC may differ by this much before Hipparcos is doubted (the Trapezium's
// A star: 4.98 in Hipparcos beside the nebula, 6.7 in SAC and everywhere else).
inline constexpr double kMagnitudeTrustLimit = 1.0;
// Hipparcos gave most pairs closer than this (arc-seconds) one entry with their
// combined light; wider ones mostly an entry each, and from twice this on always.
inline constexpr double kHipparcosMergedSeparation = 10.0;
// A companion this much fainter adds less than 0.07 magnitude to the combined light.
inline constexpr double kNegligibleCompanion = 3.0;

// A companion of the primary as SAC gives it, at its separation in Hipparcos's years.
struct SacCompanion {
  double magnitude = 0, separation = 0;
  bool ownStar = false;  // Hipparcos has a star of its own for it
};

// `sacMag1` and `sacMag2` are the row's SAC magnitudes, `companion` the row's companion
// and `others` the system's other companions of the same primary; `primaryHip` is the V
// magnitude of the primary's Hipparcos star and `companionHip` that of the companion's
// own star (used where `companion.ownStar`). Hipparcos gave most pairs closer than the
// merged separation one star with their combined light, but not all (phi2 Cnc, two stars
// of 6.3 at 5", is 6.30): the primary's Hipparcos light is taken as its own, or as that
// of the primary and its companions without a star of their own closer than the merged
// separation, or than twice it, whichever fits it best with SAC's magnitudes; a
// companion fainter by the negligible difference or more never counts. Values are rounded
// to hundredths, as Hipparcos gives them.
PairMagnitudes ChooseMagnitudes(double sacMag1, double sacMag2, const SacCompanion& companion,
                                const std::vector<SacCompanion>& others, double primaryHip, double companionHip);

}  // namespace vorna::datagen
