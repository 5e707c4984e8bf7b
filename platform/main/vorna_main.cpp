// vorna: the interactive program.
#include <cstdio>

int main() {
  std::fprintf(stderr, "vorna: no front end built yet\n");
  return 1;
}
