#pragma once

#include <cstdint>

namespace vorna {

// The simulated eyepiece view of the picked pair, until Esc.
void ShowTelescopeView();

// Exp(y * Ln x), for x > 0.
double Power(double x, double y);

// Where the view puts the pair, for a screen whose largest y is screenMaxY.
struct TelescopeLayout {
  double imageScale = 0.1;  // arc-seconds per pixel
  int fieldOfView = 0;      // the field's diameter, whole arc-seconds
  int primaryRadius = 0;    // pixels
  int companionRadius = 0;
  int companionX = 0;       // the companion's centre
  int companionY = 0;
};
// separation in tenths of an arc-second (not 0), magnitude difference in hundredths,
// position angle in degrees (999: none given, used as it stands).
TelescopeLayout LayOutPair(std::uint16_t separation, std::int16_t magnitudeDifference, std::uint16_t positionAngle,
                           int screenMaxY);

}  // namespace vorna
