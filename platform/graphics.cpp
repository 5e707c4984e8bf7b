// The graphics screen: drawing into the shared 640 x 480 framebuffer of colour numbers.
//
// Every operation works in 64-bit (and, where products of two coordinates arise, 128-bit)
// arithmetic on the caller's int arguments and writes only pixels that lie on the screen.
// Outlines far larger than the screen are not walked point by point: each operation
// computes directly which of its points fall on the screen, so its cost is bounded by the
// screen's size whatever the arguments, and the pixels it lights are exactly those the
// same figure would light on an unbounded screen.
//
// The point sets, on which drawings (and therefore the map's snapshots) depend:
//
// Line: Bresenham's line, both ends included. A line whose horizontal extent is at least
// its vertical one ("flat") is walked column by column from its left end; any other line
// ("steep") row by row from its top end. At each step the minor coordinate is the exact
// one rounded to the nearest pixel, an exact half rounding back towards the start (the
// classic error-term test "step when the error is greater than zero"). Because the start
// is chosen by position, Line(a, b) and Line(b, a) light the same pixels.
//
// Ellipse and circle outlines: the midpoint algorithm's point set, defined exactly. For an
// ellipse of radii a (x) and b (y) about the centre, in the first quadrant:
//   - the flat part, column by column: for x = 0, 1, ... the point (x, Y(x)) with Y(x) the
//     nearest integer to b * sqrt(1 - x^2 / a^2) (an exact half rounds down), for as long
//     as b^2 * x <= a^2 * Y(x) (the outline's slope is at most 1 there);
//   - the steep part, row by row, for the rows below the flat part's last point: for
//     y = 0, 1, ..., Y(last x) - 1 the point (X(y), y) with X(y) the nearest integer to
//     a * sqrt(1 - y^2 / b^2) (halves down);
//   - the line (as Line draws it) from the flat part's last point to the steep part's
//     first one, which only adds pixels where thin ellipses would otherwise have a gap;
// and the mirror images of both in the other three quadrants. A circle of radius r is the
// ellipse with a = b = r (no halves occur there), which is the eight-way symmetric
// midpoint circle; radius 0 is the centre pixel. An ellipse with one radius 0 is the line
// between its two extreme points. The outline is 8-connected, so a 4-connected flood fill
// does not cross it. A negative radius draws nothing.
#include "platform/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/drawn_text.h"
#include "platform/fonts.h"
#include "platform/program_state.h"

namespace vorna {

namespace {

using i64 = std::int64_t;
using i128 = __int128;
using u128 = unsigned __int128;

constexpr i64 kMaxX = kGraphicsWidth - 1;
constexpr i64 kMaxY = kGraphicsHeight - 1;
constexpr std::size_t kImageHeaderSize = 4;

GraphicsState& Graphics() { return programState.graphics; }

// The framebuffer, fetched once.
std::uint8_t* const frame = Display().pixels.data();

void Plot(i64 x, i64 y, std::uint8_t colour) {
  if (!OnScreen(x, y)) return;
  frame[y * kGraphicsWidth + x] = colour;
  Graphics().framebufferTouched = true;
}

void FinishDrawing() {
  if (Graphics().framebufferTouched) {
    ++Display().revision;
    Graphics().framebufferTouched = false;
  }
}

std::uint8_t FillColour() { return Graphics().drawing.fillPattern == kEmptyFill ? 0 : Graphics().drawing.fillColour; }

// The line's pixels whose major coordinate lies in [low, high], in the order of the walk.
// `major` runs from `start` to `end` (start <= end); the minor coordinate starts at
// `minorStart` and moves by `minorStep` (+1 or -1) over `minorSpan` (>= 0, at most
// end - start) pixels in all. The minor offset after i steps is
// round-half-down(i * minorSpan / (end - start)), i.e.
// floor((2 * i * minorSpan + length - 1) / (2 * length)), carried incrementally from the
// first step inside the window.
template <typename PlotAt>
void WalkLine(i64 start, i64 end, i64 low, i64 high, i64 minorStart, i64 minorStep, i64 minorSpan,
              PlotAt plotAt) {
  const i64 length = end - start;
  const i64 first = std::max(start, low);
  const i64 last = std::min(end, high);
  if (first > last) return;
  if (length == 0) {
    plotAt(start, minorStart);
    return;
  }
  const i64 twiceLength = 2 * length;
  const i128 numerator = static_cast<i128>(2) * (first - start) * minorSpan + length - 1;
  i64 offset = static_cast<i64>(numerator / twiceLength);
  i64 remainder = static_cast<i64>(numerator % twiceLength);
  for (i64 major = first; major <= last; ++major) {
    plotAt(major, minorStart + minorStep * offset);
    remainder += 2 * minorSpan;
    if (remainder >= twiceLength) {
      remainder -= twiceLength;
      ++offset;
    }
  }
}

// The line from (x1, y1) to (x2, y2), both ends included, limited to the columns
// [xLow, xHigh] (a flat line) or the rows [yLow, yHigh] (a steep one); `plotAt(x, y)`
// still has to check the other coordinate.
template <typename PlotAt>
void WalkSegment(i64 x1, i64 y1, i64 x2, i64 y2, i64 xLow, i64 xHigh, i64 yLow, i64 yHigh, PlotAt plotAt) {
  const i64 width = x2 > x1 ? x2 - x1 : x1 - x2;
  const i64 height = y2 > y1 ? y2 - y1 : y1 - y2;
  if (width >= height) {
    if (x1 > x2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    WalkLine(x1, x2, xLow, xHigh, y1, y2 >= y1 ? 1 : -1, height, plotAt);
  } else {
    if (y1 > y2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    WalkLine(y1, y2, yLow, yHigh, x1, x2 >= x1 ? 1 : -1, width, [&](i64 y, i64 x) { plotAt(x, y); });
  }
}

void DrawLine(i64 x1, i64 y1, i64 x2, i64 y2, std::uint8_t colour) {
  WalkSegment(x1, y1, x2, y2, 0, kMaxX, 0, kMaxY, [&](i64 x, i64 y) { Plot(x, y, colour); });
}

// The nearest integer to minorRadius * sqrt(majorRadius^2 - t^2) / majorRadius, an exact
// half rounding down: the v >= 0 with (2v - 1)^2 * R^2 < 4 * r^2 * (R^2 - t^2) <= (2v + 1)^2 * R^2
// (the left condition only for v >= 1), for 0 <= t <= majorRadius, majorRadius >= 1. A
// floating-point estimate only needs to be near: exact integer tests settle the value.
// `Wide` holds the products: 64 bits suffice for radii below 2^15, 128 for any int.
template <typename Wide>
struct OutlineOffsets {
  i64 majorRadius, minorRadius;
  Wide majorSquare = static_cast<Wide>(majorRadius) * static_cast<Wide>(majorRadius);
  Wide fourMinorSquares = 4 * static_cast<Wide>(minorRadius) * static_cast<Wide>(minorRadius);

  // `atMost`, when given, is a value known not to be too small (the offset at a smaller
  // t), from which the value is found by stepping down.
  i64 At(i64 t, i64 atMost = -1) const {
    const Wide target = fourMinorSquares * (majorSquare - static_cast<Wide>(t) * static_cast<Wide>(t));
    auto below = [&](i64 v) {  // (2v + 1)^2 * R^2
      const Wide odd = static_cast<Wide>(2 * v + 1);
      return odd * odd * majorSquare;
    };
    i64 v = atMost;
    if (v < 0) {
      const double exact = static_cast<double>(minorRadius) *
                           std::sqrt(static_cast<double>(majorRadius - t) * static_cast<double>(majorRadius + t)) /
                           static_cast<double>(majorRadius);
      // `exact` is never negative: adding a half rounds it.
      v = std::clamp<i64>(static_cast<i64>(exact + 0.5), 0, minorRadius);  // NOLINT(bugprone-incorrect-roundings)
      while (v < minorRadius && below(v) < target) ++v;
    }
    while (v > 0 && below(v - 1) >= target) --v;
    return v;
  }
};

// One part of an ellipse outline (see the top of the file): for t = 0 ... lastT the points
// (t, v(t)) in coordinates where t runs along the part's major radius, mirrored to both
// sides of the centre. Only the t whose points can fall on the screen are visited: those
// for which centre + t or centre - t lies within [0, majorLimit].
template <typename Offsets, typename PlotAt>
void WalkOutlinePart(i64 centreT, i64 majorLimit, const Offsets& offsets, i64 lastT, PlotAt plotAt) {
  // centre + t within [0, majorLimit] for t in [lowAfter, highAfter]; centre - t for
  // t in [lowBefore, highBefore].
  const i64 lowAfter = std::max<i64>(-centreT, 0);
  const i64 highAfter = std::min(majorLimit - centreT, lastT);
  const i64 lowBefore = std::max<i64>(centreT - majorLimit, 0);
  const i64 highBefore = std::min(centreT, lastT);
  auto walk = [&](i64 low, i64 high) {
    i64 v = -1;
    for (i64 t = low; t <= high; ++t) {
      v = offsets.At(t, v);
      if (t >= lowAfter && t <= highAfter) plotAt(centreT + t, v);
      if (t >= lowBefore && t <= highBefore && t != 0) plotAt(centreT - t, v);
    }
  };
  if (lowAfter > highAfter) {
    walk(lowBefore, highBefore);
  } else if (lowBefore > highBefore) {
    walk(lowAfter, highAfter);
  } else if (std::max(lowAfter, lowBefore) <= std::min(highAfter, highBefore) + 1) {
    walk(std::min(lowAfter, lowBefore), std::max(highAfter, highBefore));  // overlapping
  } else {
    walk(lowAfter, highAfter);
    walk(lowBefore, highBefore);
  }
}

// Whether the point at offset (dx, dy) from the centre lies on the arc that runs
// counter-clockwise (as seen on the screen, y growing downward) from `startAngle` to
// `endAngle` degrees, 0 pointing right.
bool OnArc(i64 dx, i64 dy, int startAngle, int endAngle) {
  const i64 sweep = static_cast<i64>(endAngle) - startAngle;
  if (sweep >= 360 || sweep <= -360) return true;
  const int start = ((startAngle % 360) + 360) % 360;
  int end = ((endAngle % 360) + 360) % 360;
  if (end < start) end += 360;
  if (dx == 0 && dy == 0) return true;
  double angle = std::atan2(static_cast<double>(-dy), static_cast<double>(dx)) * 180.0 / std::numbers::pi;
  if (angle < 0) angle += 360.0;
  if (angle < start) angle += 360.0;
  return angle <= end;
}

// The outline of an ellipse with radii of at least 1 (see the top of the file), through
// `plotAt(dx, dy)` with offsets from the centre.
template <typename Offsets, typename PlotAt>
void DrawOutline(i64 cx, i64 cy, const Offsets& columns, const Offsets& rows, PlotAt plotAt) {
  const i64 xRadius = columns.majorRadius;
  const i64 yRadius = columns.minorRadius;
  // The flat part ends at the last column where the slope is still at most 1; the
  // condition holds for a prefix of the columns, so a binary search finds its end.
  auto flat = [&](i64 x) {
    return static_cast<u128>(yRadius) * static_cast<u128>(yRadius) * static_cast<u128>(x) <=
           static_cast<u128>(xRadius) * static_cast<u128>(xRadius) * static_cast<u128>(columns.At(x));
  };
  i64 lastFlat = 0;
  for (i64 high = xRadius; lastFlat < high;) {
    const i64 middle = lastFlat + (high - lastFlat + 1) / 2;
    if (flat(middle)) {
      lastFlat = middle;
    } else {
      high = middle - 1;
    }
  }
  WalkOutlinePart(cx, kMaxX, columns, lastFlat, [&](i64 x, i64 y) {
    plotAt(x - cx, y);
    plotAt(x - cx, -y);
  });
  // The steep part: the rows below the flat part's last point.
  const i64 flatEndY = columns.At(lastFlat);
  const i64 lastSteep = flatEndY - 1;  // >= 0: the flat part never reaches row 0
  WalkOutlinePart(cy, kMaxY, rows, lastSteep, [&](i64 y, i64 x) {
    plotAt(x, y - cy);
    plotAt(-x, y - cy);
  });
  // Where rounding leaves the two parts' ends apart (thin ellipses), a line joins them.
  const i64 steepEndX = rows.At(lastSteep);
  if (std::max(std::abs(steepEndX - lastFlat), flatEndY - lastSteep) <= 1) return;
  for (int sx : {1, -1}) {
    for (int sy : {1, -1}) {
      // The offsets whose mirrored point lies on the screen.
      const i64 xLow = sx > 0 ? -cx : cx - kMaxX;
      const i64 xHigh = sx > 0 ? kMaxX - cx : cx;
      const i64 yLow = sy > 0 ? -cy : cy - kMaxY;
      const i64 yHigh = sy > 0 ? kMaxY - cy : cy;
      WalkSegment(lastFlat, flatEndY, steepEndX, lastSteep, xLow, xHigh, yLow, yHigh,
                  [&](i64 dx, i64 dy) { plotAt(sx * dx, sy * dy); });
    }
  }
}

void DrawEllipse(i64 cx, i64 cy, i64 xRadius, i64 yRadius, int startAngle, int endAngle,
                 std::uint8_t colour) {
  if (xRadius < 0 || yRadius < 0) return;
  const bool fullTurn = std::abs(static_cast<i64>(endAngle) - startAngle) >= 360;
  auto plotAt = [&](i64 dx, i64 dy) {
    if (OnScreen(cx + dx, cy + dy) && (fullTurn || OnArc(dx, dy, startAngle, endAngle))) {
      Plot(cx + dx, cy + dy, colour);
    }
  };
  if (xRadius == 0 || yRadius == 0) {
    // Flat: the segment between the extreme points.
    WalkSegment(cx - xRadius, cy - yRadius, cx + xRadius, cy + yRadius, 0, kMaxX, 0, kMaxY,
                [&](i64 x, i64 y) { plotAt(x - cx, y - cy); });
    return;
  }
  if (xRadius < (1 << 15) && yRadius < (1 << 15)) {
    DrawOutline(cx, cy, OutlineOffsets<std::uint64_t>{xRadius, yRadius}, OutlineOffsets<std::uint64_t>{yRadius, xRadius},
                plotAt);
  } else {
    DrawOutline(cx, cy, OutlineOffsets<u128>{xRadius, yRadius}, OutlineOffsets<u128>{yRadius, xRadius}, plotAt);
  }
}

struct ImageHeader {
  std::size_t width = 0;
  std::size_t height = 0;
};

// The block's size, or 0 x 0 when it is larger than the screen in either direction.
ImageHeader BlockSize(int x1, int y1, int x2, int y2) {
  const i64 width = std::abs(static_cast<i64>(x2) - x1) + 1;
  const i64 height = std::abs(static_cast<i64>(y2) - y1) + 1;
  if (width > kGraphicsWidth || height > kGraphicsHeight) return {};
  return {static_cast<std::size_t>(width), static_cast<std::size_t>(height)};
}

}  // namespace

void InitGraph(int, int, std::string_view) {
  Graphics().drawing = DrawingState{};
  Display().mode = DisplayMode::kGraphics;
  ClearDevice();
}

void CloseGraph() {
  Display().mode = DisplayMode::kText;
  ++Display().revision;
}

int GetMaxX() { return static_cast<int>(kMaxX); }
int GetMaxY() { return static_cast<int>(kMaxY); }

void ClearDevice() {
  // memset itself: std::array's fill of bytes became a loop of single stores.
  std::memset(Display().pixels.data(), 0, Display().pixels.size());
  Display().drawnText.clear();
  ++Display().revision;
}

int GetColor() { return Graphics().drawing.colour; }

void SetFillStyle(int pattern, int colour) {
  Graphics().drawing.fillPattern = pattern == kEmptyFill ? kEmptyFill : kSolidFill;
  Graphics().drawing.fillColour = ColourNumber(colour);
}

void Bar(int x1, int y1, int x2, int y2) {
  const i64 left = std::max<i64>(std::min(x1, x2), 0);
  const i64 right = std::min<i64>(std::max(x1, x2), kMaxX);
  const i64 top = std::max<i64>(std::min(y1, y2), 0);
  const i64 bottom = std::min<i64>(std::max(y1, y2), kMaxY);
  if (left > right || top > bottom) return;
  const std::uint8_t colour = FillColour();
  ForgetDrawnText(Display(), static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                  static_cast<int>(bottom));
  for (i64 y = top; y <= bottom; ++y) {
    std::fill(frame + y * kGraphicsWidth + left, frame + y * kGraphicsWidth + right + 1, colour);
  }
  ++Display().revision;
}

void FloodFill(int x, int y, int borderColour) {
  const std::uint8_t border = ColourNumber(borderColour);
  if (!OnScreen(x, y) || Display().Pixel(x, y) == border) return;
  const std::uint8_t colour = FillColour();
  // Pixels already filled, marked with this fill's number: the fill colour may differ
  // from the border, so the screen alone cannot tell which pixels are done.
  GraphicsState& graphics = Graphics();
  std::vector<std::uint16_t>& done = graphics.filled;
  std::uint16_t& fillNumber = graphics.fillNumber;
  std::vector<std::pair<int, int>>& seeds = graphics.seeds;
  fillNumber = static_cast<std::uint16_t>(fillNumber + 1);  // after 65,535 fills it comes round to 0
  if (fillNumber == 0) {
    std::fill(done.begin(), done.end(), 0);
    fillNumber = 1;
  }
  seeds.clear();
  auto fillable = [&](int px, int py) {
    const int at = py * kGraphicsWidth + px;
    return done[at] != fillNumber && frame[at] != border;
  };
  // Scan-line fill: each seed grows into the longest run of fillable pixels on its row;
  // every run of fillable pixels directly above or below that run becomes a seed.
  seeds.emplace_back(x, y);
  while (!seeds.empty()) {
    auto [sx, sy] = seeds.back();
    seeds.pop_back();
    if (!fillable(sx, sy)) continue;
    int left = sx;
    int right = sx;
    while (left > 0 && fillable(left - 1, sy)) --left;
    while (right < kMaxX && fillable(right + 1, sy)) ++right;
    for (int px = left; px <= right; ++px) {
      done[sy * kGraphicsWidth + px] = fillNumber;
      Plot(px, sy, colour);
    }
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny > kMaxY) continue;
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool open = fillable(px, ny);
        if (open && !inRun) seeds.emplace_back(px, ny);
        inRun = open;
      }
    }
  }
  FinishDrawing();
}

int GetPixel(int x, int y) { return OnScreen(x, y) ? frame[y * kGraphicsWidth + x] : 0; }

void Line(int x1, int y1, int x2, int y2) {
  DrawLine(x1, y1, x2, y2, Graphics().drawing.colour);
  FinishDrawing();
}

void Circle(int x, int y, int radius) {
  DrawEllipse(x, y, radius, radius, 0, 360, Graphics().drawing.colour);
  FinishDrawing();
}

void Ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius) {
  DrawEllipse(x, y, xRadius, yRadius, startAngle, endAngle, Graphics().drawing.colour);
  FinishDrawing();
}

void Rectangle(int x1, int y1, int x2, int y2) {
  DrawLine(x1, y1, x2, y1, Graphics().drawing.colour);
  DrawLine(x2, y1, x2, y2, Graphics().drawing.colour);
  DrawLine(x2, y2, x1, y2, Graphics().drawing.colour);
  DrawLine(x1, y2, x1, y1, Graphics().drawing.colour);
  FinishDrawing();
}

// A stored block: its width and height as 16-bit little-endian numbers, then one byte per
// pixel, row by row. A block larger than the screen in either direction cannot be stored:
// its size is 0 and GetImage leaves the buffer empty.
unsigned ImageSize(int x1, int y1, int x2, int y2) {
  const ImageHeader size = BlockSize(x1, y1, x2, y2);
  if (size.width == 0) return 0;
  return static_cast<unsigned>(kImageHeaderSize + size.width * size.height);
}

void GetImage(int x1, int y1, int x2, int y2, ImageBuffer& buffer) {
  const ImageHeader size = BlockSize(x1, y1, x2, y2);
  buffer.clear();
  if (size.width == 0) return;
  buffer.resize(kImageHeaderSize + size.width * size.height);
  buffer[0] = static_cast<std::uint8_t>(size.width & 0xFF);
  buffer[1] = static_cast<std::uint8_t>(size.width >> 8);
  buffer[2] = static_cast<std::uint8_t>(size.height & 0xFF);
  buffer[3] = static_cast<std::uint8_t>(size.height >> 8);
  const i64 left = std::min(x1, x2);
  const i64 top = std::min(y1, y2);
  std::size_t at = kImageHeaderSize;
  for (std::size_t row = 0; row < size.height; ++row) {
    for (std::size_t column = 0; column < size.width; ++column) {
      const i64 px = left + static_cast<i64>(column);
      const i64 py = top + static_cast<i64>(row);
      buffer[at++] = OnScreen(px, py) ? Display().Pixel(static_cast<int>(px), static_cast<int>(py)) : 0;
    }
  }
}

void PutImage(int x, int y, const ImageBuffer& buffer, int op) {
  if (buffer.size() < kImageHeaderSize) return;
  const std::size_t width = buffer[0] | (buffer[1] << 8);
  const std::size_t height = buffer[2] | (buffer[3] << 8);
  if (buffer.size() < kImageHeaderSize + width * height) return;
  std::size_t at = kImageHeaderSize;
  for (std::size_t row = 0; row < height; ++row) {
    for (std::size_t column = 0; column < width; ++column, ++at) {
      const i64 px = x + static_cast<i64>(column);
      const i64 py = y + static_cast<i64>(row);
      if (!OnScreen(px, py)) continue;
      const std::uint8_t stored = buffer[at];
      const std::uint8_t screen = Display().Pixel(static_cast<int>(px), static_cast<int>(py));
      std::uint8_t result = stored;
      switch (op) {
        case kXorPut: result = screen ^ stored; break;
        case kOrPut: result = screen | stored; break;
        case kAndPut: result = screen & stored; break;
        case kNotPut: result = ~stored; break;
        default: break;  // kCopyPut, and any other mode
      }
      Plot(px, py, ColourNumber(result));
    }
  }
  FinishDrawing();
}

// Each byte is an 8 x 8 cell of the font, bit 7 of a row its leftmost pixel; only the set
// bits are drawn, so the background shows through. A blank glyph costs one test, a cell
// wholly on the screen is drawn a row of eight pixels at once, and only the cells across
// an edge are clipped pixel by pixel. The text is recorded after its pixels are drawn, so
// that a trim of the record the call brings about sees them.
void OutTextXY(int x, int y, std::string_view text) {
  const std::uint8_t colour = Graphics().drawing.colour;
  const std::uint64_t colourBytes = 0x0101010101010101ULL * colour;
  const i64 top = y;
  const bool rowsOnScreen = top >= 0 && top + 7 <= kMaxY;
  for (std::size_t i = 0; i < text.size() && top <= kMaxY && top + 7 >= 0; ++i) {
    const i64 left = x + static_cast<i64>(8 * i);
    if (left > kMaxX) break;
    if (left + 7 < 0) continue;
    const auto& glyph = kGraphicsFont8x8[static_cast<std::uint8_t>(text[i])];
    if (IsBlankGlyph(glyph)) continue;
    if (rowsOnScreen && left >= 0 && left + 7 <= kMaxX) {
      std::uint8_t* at = frame + top * kGraphicsWidth + left;
      for (int row = 0; row < 8; ++row, at += kGraphicsWidth) {
        const std::uint64_t mask = kGlyphRowMasks[glyph[static_cast<std::size_t>(row)]];
        std::uint64_t pixels = 0;
        std::memcpy(&pixels, at, sizeof pixels);
        pixels = (pixels & ~mask) | (colourBytes & mask);
        std::memcpy(at, &pixels, sizeof pixels);
      }
      Graphics().framebufferTouched = true;
      continue;
    }
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        if (glyph[static_cast<std::size_t>(row)] & (0x80 >> column)) Plot(left + column, top + row, colour);
      }
    }
  }
  RecordDrawnText(Display(), x, y, text, colour);
  FinishDrawing();
}

}  // namespace vorna
