#!/usr/bin/env bash
# Runs one fuzz target for a while from its committed corpus.
#
#   run_fuzz.sh TARGET CORPUS SECONDS [WORK]
#
# Every input of CORPUS is run first (the seeds, and the inputs that once found a fault:
# they must pass), then the fuzzer mutates for SECONDS. New inputs go to WORK/corpus
# (default: a temporary folder, dropped afterwards), never into CORPUS. A fault stops the
# run with its report; the input is kept in WORK/crashes, or in $TMPDIR when WORK is not
# given. Once fixed, the input goes into CORPUS as a regression input.
set -u
target=$1
corpus=$2
seconds=$3
work=${4:-}
name=$(basename "$target")
keep=
if [ -z "$work" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  keep=${TMPDIR:-/tmp}
fi
mkdir -p "$work/corpus" "$work/crashes"
# Absolute paths: the targets work in a directory of their own.
target=$(realpath "$target")
corpus=$(realpath "$corpus")
work=$(realpath "$work")
# The data files of the program and its fuzz inputs stay small; a run far over these is
# a fault too (a loop without end, memory without bound).
"$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
  -artifact_prefix="$work/crashes/" "$work/corpus" "$corpus" >"$work/log" 2>&1
status=$?
grep -E "^stat::number_of_executed_units|^Done [0-9]+ runs" "$work/log" | tail -1 | sed "s/^/$name: /"
if [ "$status" != 0 ]; then
  tail -60 "$work/log"
  if [ -n "$keep" ]; then
    for crash in "$work"/crashes/*; do
      [ -e "$crash" ] || continue
      cp "$crash" "$keep/$name-$(basename "$crash")"
      echo "input kept as $keep/$name-$(basename "$crash")"
    done
  fi
  exit 1
fi
exit 0
