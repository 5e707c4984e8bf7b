#!/usr/bin/env bash
# Builds the program and starts it in run/, a working directory holding its data files.
# The data files are refreshed from data/ at every start; settings.cfg is copied only
# when run/ has none, so the user's own settings survive.
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target vorna
mkdir -p run/new
for f in data/*.dat; do [ -e "$f" ] && cp "$f" run/; done
for f in data/new/*.dat; do [ -e "$f" ] && cp "$f" run/new/; done
[ -e run/settings.cfg ] || { [ -e data/settings.cfg ] && cp data/settings.cfg run/; }
cd run
exec ../build/app/vorna "$@"
