# Sourced by the tests that need an X server of their own:
#   start_own_x_server WORK_DIR WIDTHxHEIGHT
# starts Xvfb on a free display and sets xvfb_pid, and own_display (":N"); returns 1 when
# it does not start (its log is WORK_DIR/xvfb.log). The caller kills "$xvfb_pid".
start_own_x_server() {
  exec 3>"$1/display"
  Xvfb -displayfd 3 -screen 0 "$2x24" -nolisten tcp -noreset >"$1/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.05; done
  [ -s "$1/display" ] || return 1
  own_display=":$(head -1 "$1/display")"
}
