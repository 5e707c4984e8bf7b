#!/usr/bin/env bash
# Builds the program and starts it with run/ as its working directory: the launcher fills
# it with the data files of data/ (and refreshes them when data/ changes) and the default
# settings.cfg when run/ has none, so the user's own settings survive. Arguments go to
# the program (vorna --help lists them).
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target vorna
exec build/app/vorna --data run "$@"
