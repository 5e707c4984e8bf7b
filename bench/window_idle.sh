#!/usr/bin/env bash
# Measures the window front end under Xvfb: the time from the start of `vorna` to its
# window and to the splash drawn in it, and the CPU the program (and the X server) use
# over 10 s while it waits in the main menu and in the sky map.
#
#   bench/window_idle.sh [VORNA [DATA_DIR]]     (default: build/app/vorna, data/)
#
# Not a test: it prints figures.
set -u
repo=$(cd "$(dirname "$0")/.." && pwd)
vorna=$(realpath "${1:-$repo/build/app/vorna}")
data=$(realpath "${2:-$repo/data}")
seconds=10

work=$(mktemp -d)
xvfb_pid=""
vorna_pid=""
trap '[ -n "$vorna_pid" ] && kill "$vorna_pid" 2>/dev/null; [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -1 "$work/display")"
cp -r "$data"/. "$work/"

now() { date +%s.%N; }
elapsed_ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%d", (b - a) * 1000 }'; }

start=$(now)
"$vorna" --window --data "$work" >/dev/null 2>&1 &
vorna_pid=$!
window=""
until [ -n "$window" ]; do window=$(xdotool search --onlyvisible --name '^Vorna$' 2>/dev/null | head -1); done
mapped=$(now)
# The splash is drawn when the window holds more than a few non-black bytes.
while [ "$(xwd -silent -id "$window" | tr -d '\000' | wc -c)" -lt 20000 ]; do :; done
drawn=$(now)
echo "start to window shown:  $(elapsed_ms "$start" "$mapped") ms"
echo "start to splash drawn:  $(elapsed_ms "$start" "$drawn") ms"

source "$(dirname "$0")/idle_cpu.sh"
server_name=Xvfb
server_pid=$xvfb_pid

xdotool windowfocus --sync "$window"
xdotool key Return
idle_cpu "idle in the menu"
xdotool key Down Down Return
idle_cpu "idle in the sky map"
xdotool key Escape
sleep 0.5
xdotool key Down Down Down Down Down Return Return
wait "$vorna_pid"
vorna_pid=""
