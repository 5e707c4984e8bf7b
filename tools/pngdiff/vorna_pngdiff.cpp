// vorna-pngdiff EXPECTED ACTUAL DIFF_OUT: compares two palette PNGs by their palette
// indices and their palettes. Exit 0 when every pixel's index and every colour is the
// same; 1 when they differ (the count is printed and DIFF_OUT shows the differing pixels
// in light red over the expected image in dark grey); 2 when an image cannot be read.
#include <cstdio>
#include <string>

#include "platform/headless/snapshot.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: vorna-pngdiff EXPECTED ACTUAL DIFF_OUT\n");
    return 2;
  }
  vorna::IndexedImage expected, actual;
  std::string error;
  if (!vorna::ReadIndexedPng(argv[1], expected, error) || !vorna::ReadIndexedPng(argv[2], actual, error)) {
    std::fprintf(stderr, "vorna-pngdiff: %s\n", error.c_str());
    return 2;
  }
  vorna::IndexedImage diff;
  long differing = vorna::DiffIndexedImages(expected, actual, diff);
  if (differing < 0) {
    std::printf("vorna-pngdiff: sizes differ: %dx%d expected, %dx%d actual\n", expected.width, expected.height,
                actual.width, actual.height);
    return 1;
  }
  if (expected.palette != actual.palette) {
    std::printf("vorna-pngdiff: the palettes differ\n");
    return 1;
  }
  if (differing == 0) return 0;
  std::printf("vorna-pngdiff: %ld pixels differ\n", differing);
  if (!vorna::WriteIndexedPng(argv[3], diff)) std::fprintf(stderr, "vorna-pngdiff: cannot write %s\n", argv[3]);
  return 1;
}
