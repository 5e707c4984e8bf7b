// vorna-headless SCRIPT [OUTDIR]: the program driven by a script, for tests.
#include <cstdio>

int main(int argc, char** argv) {
  (void)argv;
  if (argc < 2) {
    std::fprintf(stderr, "vorna-headless: usage: vorna-headless SCRIPT [OUTDIR]\n");
    return 2;
  }
  std::fprintf(stderr, "vorna-headless: not built yet\n");
  return 250;
}
