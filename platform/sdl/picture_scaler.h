// The screen's picture scaled to a size that is no whole multiple of it, smoothly: each
// window pixel takes the colours of the picture's pixels under it, weighted by how much
// of it each covers. Enlarged, a picture pixel stays a sharp block with one blended
// pixel at its edges; reduced, every picture pixel counts, so that no line is lost.
#pragma once

#include <cstdint>
#include <vector>

namespace vorna {

// A rectangle of pixels: columns left..left+width-1, rows top..top+height-1.
struct PixelRect {
  int left = 0, top = 0, width = 0, height = 0;
};

class PictureScaler {
 public:
  // Scales picture pixels (0xRRGGBB, `sourceWidth` x `sourceHeight`) to `targetWidth` x
  // `targetHeight` and writes the target pixels within `area` (in target coordinates)
  // into `target`, whose rows are `targetPitch` pixels apart and start at (0, 0).
  void Scale(const std::uint32_t* source, int sourceWidth, int sourceHeight, int targetWidth, int targetHeight,
             const PixelRect& area, std::uint32_t* target, int targetPitch);

  // The target pixels whose colours take part of the source pixels in `changed`.
  static PixelRect TargetArea(const PixelRect& changed, int sourceWidth, int sourceHeight, int targetWidth,
                              int targetHeight);

 private:
  // For one axis: each target pixel's first source pixel and its weights (out of 256).
  struct Axis {
    int sourceSize = 0, targetSize = 0;
    std::vector<int> first;
    std::vector<std::vector<std::uint32_t>> weights;
  };
  static void Prepare(Axis& axis, int sourceSize, int targetSize);

  Axis x_, y_;
  std::vector<std::uint32_t> rows_;  // source rows filtered across, three channels a pixel
};

}  // namespace vorna
