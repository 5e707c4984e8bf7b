#include "tools/datagen/pair_magnitudes.h"

#include <gtest/gtest.h>

namespace vorna::datagen {
namespace {

TEST(CombinedMagnitude, AddsTheLight) {
  EXPECT_NEAR(CombinedMagnitude({3.5, 3.5}), 3.5 - 0.7526, 1e-4);
  EXPECT_NEAR(CombinedMagnitude({2.0}), 2.0, 1e-12);
  EXPECT_NEAR(CombinedMagnitude({2.0, 12.0}), 2.0, 1e-3);
}

TEST(ChooseMagnitudes, HipparcosWhereTheLightIsTheComponentsOwn) {
  struct Case {
    const char* what;
    double sac1, sac2;
    SacCompanion companion;
    std::vector<SacCompanion> others;
    double hip1, hip2;
    double mag1, mag2;
    MagnitudeSource source;
  };
  const Case cases[] = {
      // theta Ser: A and B 22" apart, each its own Hipparcos star; SAC's rounded 4.0 and 5.0.
      {"resolved", 4.0, 5.0, {5.0, 22.0, true}, {}, 4.62, 4.98, 4.62, 4.98, MagnitudeSource::kHipparcosBoth},
      // A wide faint companion without a star of its own.
      {"primary only", 5.6, 9.2, {9.2, 56.0, false}, {}, 5.58, -1, 5.58, 9.2, MagnitudeSource::kHipparcosPrimary},
      // gamma Vir, 1" apart: Hipparcos 2.74 is the light of both, shared out as 3.49 and 3.49.
      {"combined", 3.5, 3.5, {3.5, 1.0, false}, {}, 2.74, -1, 3.49, 3.49, MagnitudeSource::kCombinedLight},
      // phi2 Cnc, two stars of 6.3 at 5": Hipparcos's 6.30 is one star's light, not both.
      {"close, yet one star's", 6.3, 6.3, {6.3, 5.1, false}, {}, 6.30, -1, 6.30, 6.3, MagnitudeSource::kHipparcosPrimary},
      // A companion 3 magnitudes fainter adds nothing worth the name, however close.
      {"negligible", 5.0, 8.5, {8.5, 1.0, false}, {}, 5.02, -1, 5.02, 8.5, MagnitudeSource::kHipparcosPrimary},
      // The light is shared only where that fits Hipparcos better than the primary alone.
      {"12 arc-seconds, alone", 5.8, 5.8, {5.8, 11.4, false}, {}, 5.76, -1, 5.76, 5.8, MagnitudeSource::kHipparcosPrimary},
      {"12 arc-seconds, shared", 6.0, 6.3, {6.3, 12.0, false}, {}, 5.40, -1, 6.01, 6.31, MagnitudeSource::kCombinedLight},
      // beta Mon AC: A's Hipparcos light (3.76) fits A, B (7.3") and C (10.5") together
      // best, and is shared out among the three.
      {"a third star", 4.7, 6.1, {6.1, 10.5, false}, {{5.2, 7.3, false}}, 3.76, -1, 4.46, 5.86,
       MagnitudeSource::kCombinedLight},
      // The Trapezium's A: Hipparcos 4.98 against 6.7, more than a magnitude off.
      {"doubted", 6.7, 7.9, {7.9, 8.8, false}, {}, 4.98, -1, 6.7, 7.9, MagnitudeSource::kSac},
      {"companion doubted", 5.0, 8.0, {8.0, 30.0, true}, {}, 5.05, 9.5, 5.05, 8.0, MagnitudeSource::kHipparcosPrimary},
  };
  for (const Case& c : cases) {
    PairMagnitudes m = ChooseMagnitudes(c.sac1, c.sac2, c.companion, c.others, c.hip1, c.hip2);
    EXPECT_NEAR(m.mag1, c.mag1, 0.005) << c.what;
    EXPECT_NEAR(m.mag2, c.mag2, 0.005) << c.what;
    EXPECT_EQ(m.source, c.source) << c.what;
  }
}

}  // namespace
}  // namespace vorna::datagen
