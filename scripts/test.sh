#!/usr/bin/env bash
# Builds everything twice (plain, and with AddressSanitizer + UndefinedBehaviorSanitizer)
# and runs every test in both builds.
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh test
jobs=$(nproc 2>/dev/null || echo 2)

# ctest names a skipped test but not the reason, which the test prints as "skipped: ...".
show_skip_reasons() {
  grep -h '^skipped: ' "$1/Testing/Temporary/LastTest.log" 2>/dev/null | sed 's/^/  /' || true
}

options="-DVORNA_BUILD_TESTS=ON -DVORNA_BUILD_BENCHMARKS=ON -DVORNA_WERROR=ON"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $options >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
show_skip_reasons build

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORNA_SANITIZE=ON $options >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
show_skip_reasons build-asan
