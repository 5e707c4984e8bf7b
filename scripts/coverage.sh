#!/usr/bin/env bash
# Line and branch coverage of the tests, per folder: builds with GCC's coverage
# instrumentation in build-coverage, runs every test there and prints the figures (gcovr;
# the per-file report is left in build-coverage/coverage.txt).
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh coverage
jobs=${VORNA_JOBS:-$(nproc 2>/dev/null || echo 2)}

cmake -S . -B build-coverage -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS=--coverage \
  -DCMAKE_CXX_FLAGS=--coverage -DCMAKE_EXE_LINKER_FLAGS=--coverage -DVORNA_BUILD_TESTS=ON >/dev/null
cmake --build build-coverage -j "$jobs"
find build-coverage -name '*.gcda' -delete
ctest --test-dir build-coverage -j "$jobs" >build-coverage/tests.log 2>&1 || {
  tail -30 build-coverage/tests.log
  echo "tests failed; coverage not measured" >&2
  exit 1
}

# The program's folders and the tools; the tests themselves are not counted. Branches
# that only the compiler adds (exception paths) are left out. Headers are compiled through
# the libraries' include roots (build-coverage/include/LIBRARY/FOLDER/...), counted under
# their folder.
filter='(app|shell|catalogue|search|map|scope|settings|ui|records|platform|tools)/|build-coverage/include/(?!vorna_tests/)'
gcovr --root . --object-directory build-coverage --filter "$filter" --exclude-unreachable-branches \
  --exclude-throw-branches --txt build-coverage/coverage.txt --json-summary build-coverage/coverage.json -j "$jobs"
python3 - build-coverage/coverage.json <<'PY'
import json, re, sys
from collections import defaultdict
summary = json.load(open(sys.argv[1]))
folders = defaultdict(lambda: [0, 0, 0, 0])
for f in summary["files"]:
    parts = re.sub(r"^build-coverage/include/[^/]+/", "", f["filename"]).split("/")
    depth = 2 if parts[0] in ("platform", "tools") and len(parts) > 2 else 1
    folder = "/".join(parts[:depth])
    totals = folders[folder]
    totals[0] += f["line_covered"]; totals[1] += f["line_total"]
    totals[2] += f["branch_covered"]; totals[3] += f["branch_total"]
def percent(covered, total): return f"{100.0 * covered / total:5.1f} %" if total else "    -  "
print(f"{'folder':<20} {'lines':>22} {'branches':>22}")
all_totals = [0, 0, 0, 0]
for folder in sorted(folders):
    t = folders[folder]
    all_totals = [a + b for a, b in zip(all_totals, t)]
    print(f"{folder:<20} {percent(t[0], t[1])} {t[0]:>6}/{t[1]:<6} {percent(t[2], t[3])} {t[2]:>6}/{t[3]:<6}")
t = all_totals
print(f"{'all':<20} {percent(t[0], t[1])} {t[0]:>6}/{t[1]:<6} {percent(t[2], t[3])} {t[2]:>6}/{t[3]:<6}")
PY
