#!/usr/bin/env bash
# The choice of front end, against what is at hand. In a tmux pane the program must show
# the menu, quit through the quit box with status 0 and give the terminal back:
#   no-display       neither DISPLAY nor WAYLAND_DISPLAY: the program says so and runs in
#                    the terminal; and --window, refused there with the reason (status 1)
#                    without taking the terminal
#   terminal-option  --terminal beside a display (Xvfb): the program runs in the terminal,
#                    opens no window and says nothing on standard error
#   no-module        the window module cannot be loaded (absent, not a shared object,
#                    needing an SDL2 that is not installed, without the entry point), a
#                    copy of the program in a tree of its own: --window is refused with
#                    dlopen's reason (status 1), and beside a display (Xvfb) the program
#                    says so and runs in the terminal
#
#   front_end_choice.sh VORNA MODE [MODULE_FROM_BINDIR INSTALLED_MODULE]
# MODULE_FROM_BINDIR is the installed module's folder relative to the program's;
# INSTALLED_MODULE where the program looks for the module last (its configured prefix):
# with a module there, the case of an absent one is left out.
set -u
vorna=$1
mode=$2
module_from_bindir=${3:-}
installed_module=${4:-}
repo=$(cd "$(dirname "$0")/../.." && pwd)
need_tools() { for tool in tmux Xvfb xdotool; do command -v "$tool" >/dev/null || return 1; done; }
need_tools || "$repo/scripts/deps.sh" test >/dev/null 2>&1
need_tools || { echo "SKIPPED: tmux, Xvfb and xdotool are needed (scripts/deps.sh test installs them)"; exit 77; }

work=$(mktemp -d)
socket="vorna-front-end-$$"
xvfb_pid=""
trap 'tmux -L "$socket" kill-server 2>/dev/null; [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $*"
  tmux -L "$socket" capture-pane -p -t vorna 2>/dev/null | head -25
  exit 1
}

start_xvfb() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || { echo "SKIPPED: Xvfb did not start: $(head -3 "$work/xvfb.log")"; exit 77; }
  display=":$(head -1 "$work/display")"
}

if [ "$mode" = no-module ]; then
  # The program alone in a tree laid out as installed, its data beside it, the module
  # where it would be.
  tree=$work/tree
  module=$(realpath -m "$tree/bin/$module_from_bindir/vorna-window.so")
  mkdir -p "$tree/bin" "$(dirname "$module")" "$tree/share"
  cp "$vorna" "$tree/bin/vorna"
  ln -s "$repo/data" "$tree/share/vorna"
  zlib=$(ldd "$vorna" | awk '$1 == "libz.so.1" { print $3 }')
  # The build's module, beside the program, made to need a library that is not there in
  # place of SDL2 (a name of the same length).
  sdl=$(readelf -d "$(dirname "$vorna")/vorna-window.so" | sed -n 's/.*NEEDED.*\[\(libSDL2[^]]*\)\]/\1/p')
  [ -n "$sdl" ] || fail "the module does not need libSDL2"
  start_xvfb
  # kind|how the module is made|dlerror's words
  while IFS='|' read -r kind make reason; do
    rm -f "$module"
    eval "$make"
    if [ "$kind" = absent ] && [ -e "$installed_module" ]; then
      echo "($installed_module is installed: an absent module is not tried)"
      continue
    fi
    DISPLAY=$display "$tree/bin/vorna" --window --data "$work/run" </dev/null >"$work/window.out" 2>"$work/window.err"
    code=$?
    [ "$code" = 1 ] || fail "--window with the module $kind: exit status $code, expected 1"
    [ "$(cat "$work/window.err")" = "vorna: nie można otworzyć okna ($reason)" ] ||
      fail "--window with the module $kind said: $(cat "$work/window.err")"
    [ -s "$work/window.out" ] && fail "--window with the module $kind wrote to the terminal"
  done <<EOF
absent|:|$module: cannot open shared object file: No such file or directory
not-elf|head -c 4096 /dev/zero >"$module"|$module: invalid ELF header
without-sdl|perl -0777 -pe 's/\Q$sdl\E/${sdl/libSDL2/libSDLx}/' "$(dirname "$vorna")/vorna-window.so" >"$module"|${sdl/libSDL2/libSDLx}: cannot open shared object file: No such file or directory
no-entry|cp "$zlib" "$module"|$module: undefined symbol: VornaCreateWindowBackend
EOF
  head -c 4096 /dev/zero >"$module"
  command="env DISPLAY='$display' '$tree/bin/vorna' --data '$work/run'"
  expected_stderr="vorna: nie można otworzyć okna ($module: invalid ELF header); program działa w terminalu"
elif [ "$mode" = no-display ]; then
  env -u DISPLAY -u WAYLAND_DISPLAY "$vorna" --window --data "$work/run" </dev/null >"$work/window.out" 2>"$work/window.err"
  code=$?
  [ "$code" = 1 ] || fail "--window without a display: exit status $code, expected 1"
  reason="nie można otworzyć okna (brak ekranu: nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY)"
  [ "$(cat "$work/window.err")" = "vorna: $reason" ] || fail "--window without a display said: $(cat "$work/window.err")"
  [ -s "$work/window.out" ] && fail "--window without a display wrote to the terminal"
  command="env -u DISPLAY -u WAYLAND_DISPLAY '$vorna' --data '$work/run'"
  expected_stderr="vorna: $reason; program działa w terminalu"
else
  start_xvfb
  command="env DISPLAY='$display' '$vorna' --terminal --data '$work/run'"
  expected_stderr=""
fi

tmux -L "$socket" new-session -d -s vorna -x 80 -y 25 \
  "cd '$work' && $command 2>'$work/stderr'; echo \$? >'$work/status'; sleep 60"
wait_for() {
  for _ in $(seq 100); do
    tmux -L "$socket" capture-pane -p -t vorna | grep -q "$1" && return 0
    sleep 0.05
  done
  fail "the terminal never showed: $1"
}
wait_for "BETA"
if [ -n "$xvfb_pid" ] && [ -n "$(DISPLAY=$display xdotool search --name '^Vorna$' 2>/dev/null)" ]; then
  fail "--terminal opened a window"
fi
tmux -L "$socket" send-keys -t vorna Enter
wait_for "Wyszukaj gwiazdy w bazie"
for key in Down Down Down Down Down Enter; do tmux -L "$socket" send-keys -t vorna "$key"; done
wait_for "TAK"
tmux -L "$socket" send-keys -t vorna Enter
for _ in $(seq 100); do [ -s "$work/status" ] && break; sleep 0.05; done
[ "$(cat "$work/status" 2>/dev/null)" = 0 ] || fail "exit status $(cat "$work/status" 2>/dev/null), expected 0"
[ "$(cat "$work/stderr")" = "$expected_stderr" ] || fail "standard error: $(cat "$work/stderr")"
echo "$mode: the terminal took over"
