#include "tests/support/framebuffer_snapshot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "platform/display.h"
#include "platform/headless/snapshot.h"

namespace vorna::testing {
namespace {

using Pixels = std::vector<std::uint8_t>;

std::string SourcePath(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  const char* root = std::getenv("VORNA_SOURCE_DIR");
  return std::string(root ? root : VORNA_SOURCE_ROOT) + "/" + path;
}

bool WritePng(const std::string& path, const Pixels& pixels) {
  return WriteIndexedPng(path, IndexedImage{kGraphicsWidth, kGraphicsHeight, pixels});
}

// The palette indices of a 640 x 480 indexed PNG; empty when it is not one.
Pixels ReadPng(const std::string& path) {
  IndexedImage image;
  std::string error;
  if (!ReadIndexedPng(path, image, error) || image.width != kGraphicsWidth || image.height != kGraphicsHeight) return {};
  return image.indices;
}

}  // namespace

::testing::AssertionResult FramebufferMatches(const std::string& path) {
  const auto& screen = Display().pixels;
  const Pixels actual(screen.begin(), screen.end());
  const std::string expectedPath = SourcePath(path);
  const char* update = std::getenv("VORNA_UPDATE_SNAPSHOTS");
  if (update && std::string(update) == "1") {
    std::filesystem::create_directories(std::filesystem::path(expectedPath).parent_path());
    if (!WritePng(expectedPath, actual)) return ::testing::AssertionFailure() << "cannot write " << expectedPath;
    return ::testing::AssertionSuccess();
  }
  const Pixels expected = ReadPng(expectedPath);
  if (expected.empty()) {
    return ::testing::AssertionFailure() << "no readable 640 x 480 indexed PNG at " << expectedPath
                                         << " (VORNA_UPDATE_SNAPSHOTS=1 writes it)";
  }
  int differing = 0, left = kGraphicsWidth, top = kGraphicsHeight, right = -1, bottom = -1;
  std::ostringstream first;
  for (int y = 0; y < kGraphicsHeight; ++y) {
    for (int x = 0; x < kGraphicsWidth; ++x) {
      const auto i = static_cast<std::size_t>(y * kGraphicsWidth + x);
      if (expected[i] == actual[i]) continue;
      if (differing < 8) {
        first << " (" << x << "," << y << "): " << int{expected[i]} << " -> " << int{actual[i]};
      }
      ++differing;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  const std::string name = std::filesystem::path(path).stem().string();
  const std::string kept = (std::filesystem::temp_directory_path() / ("vorna-" + name + ".actual.png")).string();
  WritePng(kept, actual);
  return ::testing::AssertionFailure() << differing << " pixels differ from " << path << " within (" << left << ","
                                       << top << ")-(" << right << "," << bottom << "); first:" << first.str()
                                       << "; produced image kept as " << kept;
}

void ClearFramebuffer() { Display().pixels.fill(0); }

int CountPixels(int colour) {
  const auto& pixels = Display().pixels;
  return static_cast<int>(std::count(pixels.begin(), pixels.end(), static_cast<std::uint8_t>(colour)));
}

}  // namespace vorna::testing
