#!/usr/bin/env bash
# Without a display the program says so and runs in the terminal instead: started in a
# tmux pane with neither DISPLAY nor WAYLAND_DISPLAY, it shows the menu, quits through
# the quit box with status 0, and its standard error names the reason.
#
#   no_display.sh VORNA
set -u
vorna=$1
repo=$(cd "$(dirname "$0")/../.." && pwd)
command -v tmux >/dev/null || "$repo/scripts/deps.sh" test >/dev/null 2>&1
command -v tmux >/dev/null || { echo "SKIPPED: tmux is needed (scripts/deps.sh test installs it)"; exit 77; }

work=$(mktemp -d)
socket="vorna-no-display-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null; rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $*"
  tmux -L "$socket" capture-pane -p -t vorna 2>/dev/null | head -25
  exit 1
}

tmux -L "$socket" new-session -d -s vorna -x 80 -y 25 \
  "cd '$work' && env -u DISPLAY -u WAYLAND_DISPLAY '$vorna' --data '$work/run' 2>'$work/stderr'; echo \$? >'$work/status'; sleep 60"
wait_for() {
  for _ in $(seq 100); do
    tmux -L "$socket" capture-pane -p -t vorna | grep -q "$1" && return 0
    sleep 0.05
  done
  fail "the terminal never showed: $1"
}
wait_for "BETA"
tmux -L "$socket" send-keys -t vorna Enter
wait_for "Wyszukaj gwiazdy w bazie"
for key in Down Down Down Down Down Enter; do tmux -L "$socket" send-keys -t vorna "$key"; done
wait_for "TAK"
tmux -L "$socket" send-keys -t vorna Enter
for _ in $(seq 100); do [ -s "$work/status" ] && break; sleep 0.05; done
[ "$(cat "$work/status" 2>/dev/null)" = 0 ] || fail "exit status $(cat "$work/status" 2>/dev/null), expected 0"
expected="vorna: cannot open a window (no display: neither DISPLAY nor WAYLAND_DISPLAY is set); using the terminal"
[ "$(cat "$work/stderr")" = "$expected" ] || fail "standard error: $(cat "$work/stderr")"
echo "no display: the terminal took over"
