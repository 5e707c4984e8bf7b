#include "platform/sdl/picture_scaler.h"

#include <algorithm>
#include <cmath>

namespace vorna {
namespace {

constexpr std::uint32_t kWhole = 256;  // the weights of one target pixel add up to this

}  // namespace

void PictureScaler::Prepare(Axis& axis, int sourceSize, int targetSize) {
  if (axis.sourceSize == sourceSize && axis.targetSize == targetSize) return;
  axis.sourceSize = sourceSize;
  axis.targetSize = targetSize;
  axis.first.assign(targetSize, 0);
  axis.weights.assign(targetSize, {});
  const double ratio = static_cast<double>(sourceSize) / targetSize;
  for (int t = 0; t < targetSize; ++t) {
    // The target pixel covers source positions [from, to).
    const double from = t * ratio, to = std::min((t + 1) * ratio, static_cast<double>(sourceSize));
    const int first = std::min(static_cast<int>(from), sourceSize - 1);
    const int last = std::max(first, std::min(static_cast<int>(std::ceil(to)) - 1, sourceSize - 1));
    // Each source pixel's share by how far into the target pixel it ends, rounded there,
    // so that the shares add up to the whole and a plain area keeps its colour.
    std::vector<std::uint32_t>& weights = axis.weights[t];
    std::uint32_t before = 0;
    for (int s = first; s <= last; ++s) {
      const double upTo = std::clamp((std::min(to, s + 1.0) - from) / (to - from), 0.0, 1.0);
      const auto reached = s == last ? kWhole : static_cast<std::uint32_t>(std::lround(upTo * kWhole));
      weights.push_back(reached - before);
      before = reached;
    }
    axis.first[t] = first;
  }
}

PixelRect PictureScaler::TargetArea(const PixelRect& changed, int sourceWidth, int sourceHeight, int targetWidth,
                                    int targetHeight) {
  auto span = [](int from, int size, int sourceSize, int targetSize, int& start, int& length) {
    const long long begin = static_cast<long long>(from) * targetSize / sourceSize - 1;
    const long long end = (static_cast<long long>(from + size) * targetSize + sourceSize - 1) / sourceSize + 1;
    start = static_cast<int>(std::max(0LL, begin));
    length = static_cast<int>(std::min<long long>(targetSize, end)) - start;
  };
  PixelRect area;
  span(changed.left, changed.width, sourceWidth, targetWidth, area.left, area.width);
  span(changed.top, changed.height, sourceHeight, targetHeight, area.top, area.height);
  return area;
}

void PictureScaler::Scale(const std::uint32_t* source, int sourceWidth, int sourceHeight, int targetWidth,
                          int targetHeight, const PixelRect& area, std::uint32_t* target, int targetPitch) {
  if (area.width <= 0 || area.height <= 0) return;
  Prepare(x_, sourceWidth, targetWidth);
  Prepare(y_, sourceHeight, targetHeight);
  // The source rows the area's target rows reach, filtered across first.
  const int firstRow = y_.first[area.top];
  const int lastTarget = area.top + area.height - 1;
  const int lastRow = y_.first[lastTarget] + static_cast<int>(y_.weights[lastTarget].size()) - 1;
  const std::size_t rowSize = static_cast<std::size_t>(area.width) * 3;
  rows_.assign(static_cast<std::size_t>(lastRow - firstRow + 1) * rowSize, 0);
  for (int row = firstRow; row <= lastRow; ++row) {
    const std::uint32_t* in = source + static_cast<std::size_t>(row) * sourceWidth;
    std::uint32_t* out = &rows_[static_cast<std::size_t>(row - firstRow) * rowSize];
    for (int t = 0; t < area.width; ++t) {
      const int column = area.left + t;
      const std::vector<std::uint32_t>& weights = x_.weights[column];
      std::uint32_t r = 0, g = 0, b = 0;
      for (std::size_t k = 0; k < weights.size(); ++k) {
        const std::uint32_t pixel = in[x_.first[column] + static_cast<int>(k)];
        r += weights[k] * (pixel >> 16 & 0xFF);
        g += weights[k] * (pixel >> 8 & 0xFF);
        b += weights[k] * (pixel & 0xFF);
      }
      out[3 * t] = r, out[3 * t + 1] = g, out[3 * t + 2] = b;
    }
  }
  for (int y = area.top; y <= lastTarget; ++y) {
    const std::vector<std::uint32_t>& weights = y_.weights[y];
    const std::size_t base = static_cast<std::size_t>(y_.first[y] - firstRow) * rowSize;
    std::uint32_t* out = target + static_cast<std::size_t>(y) * targetPitch + area.left;
    for (std::size_t c = 0; c < rowSize; c += 3) {
      std::uint32_t r = 0, g = 0, b = 0;
      for (std::size_t k = 0; k < weights.size(); ++k) {
        const std::uint32_t* in = &rows_[base + k * rowSize + c];
        r += weights[k] * in[0], g += weights[k] * in[1], b += weights[k] * in[2];
      }
      constexpr std::uint32_t kHalf = kWhole * kWhole / 2;
      out[c / 3] = ((r + kHalf) / (kWhole * kWhole)) << 16 | ((g + kHalf) / (kWhole * kWhole)) << 8 |
                   (b + kHalf) / (kWhole * kWhole);
    }
  }
}

}  // namespace vorna
