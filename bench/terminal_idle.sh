#!/usr/bin/env bash
# Measures the terminal front end: the CPU `vorna --terminal` (and tmux, which draws it)
# use over 10 s while it waits in the main menu and in the sky map, in a tmux pane of
# COLUMNS x ROWS cells, the map as Braille dots.
#
#   bench/terminal_idle.sh [VORNA [DATA_DIR [COLUMNS ROWS]]]
#       (default: build/app/vorna, data/, 160 x 50)
#
# Not a test: it prints figures.
set -u
repo=$(cd "$(dirname "$0")/.." && pwd)
vorna=$(realpath "${1:-$repo/build/app/vorna}")
data=$(realpath "${2:-$repo/data}")
columns=${3:-160}
rows=${4:-50}
seconds=10

work=$(mktemp -d)
export TMUX_TMPDIR=$work
trap 'tmux kill-server 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$data"/. "$work/"

tmux new-session -d -s idle -x "$columns" -y "$rows" "cd '$work' && env -u DISPLAY -u WAYLAND_DISPLAY '$vorna' --terminal --data ."
shell=$(tmux display -p -t idle '#{pane_pid}')
server_pid=$(tmux display -p -t idle '#{pid}')
vorna_pid=
for _ in $(seq 50); do  # the pane's shell, or its child, becomes vorna
  for p in "$shell" $(ps -o pid= --ppid "$shell"); do
    [ "$(cat "/proc/$p/comm" 2>/dev/null)" = vorna ] && vorna_pid=$p
  done
  [ -n "$vorna_pid" ] && break
  sleep 0.1
done
[ -n "$vorna_pid" ] || { echo "vorna did not start"; exit 1; }

source "$(dirname "$0")/idle_cpu.sh"
server_name=tmux

sleep 1
tmux send-keys -t idle Enter
idle_cpu "idle in the menu"
tmux send-keys -t idle Down Down Enter
idle_cpu "idle in the sky map"
