#!/usr/bin/env bash
# Runs the fuzz targets (tests/fuzz/) for as long as asked:
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS for each target (default 600); the targets by name (catalogue, settings, zones,
# lines, deep_sky, map_doubles, script, terminal_input, program; default all), up to
# VORNA_FUZZ_JOBS of them at once (default 6). Builds them in build-clang (clang,
# AddressSanitizer + UndefinedBehaviorSanitizer), as the test command does. What a target
# found stays in build-clang/fuzz/TARGET: corpus/ (new inputs, used again by the next
# run) and crashes/ (each input that failed). An input that found a fault goes, once the
# fault is fixed, into tests/fuzz/corpus/TARGET, where every test run replays it.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-600}
[ $# -gt 0 ] && shift
targets=("$@")
if [ ${#targets[@]} = 0 ]; then
  for source in tests/fuzz/*_fuzz.cpp; do
    name=$(basename "$source" .cpp)
    targets+=("${name%_fuzz}")
  done
fi
jobs=${VORNA_FUZZ_JOBS:-6}

scripts/deps.sh test
cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DVORNA_SANITIZE=ON -DVORNA_FUZZ=ON -DVORNA_BUILD_TESTS=ON >/dev/null
cmake --build build-clang -j "$(nproc 2>/dev/null || echo 2)" --target "${targets[@]/#/fuzz_}"

failed=0
running=0
for name in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  work=build-clang/fuzz/$name
  mkdir -p "$work"
  bash tests/fuzz/run_fuzz.sh "build-clang/tests/fuzz_$name" "tests/fuzz/corpus/$name" "$seconds" "$work" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
[ "$failed" = 0 ] || { echo "a fuzz target found a fault: see build-clang/fuzz/*/crashes" >&2; exit 1; }
