# Sourced by the tests that drive the program in a tmux session named $session:
#   wait_for TEXT   until the pane shows TEXT (10 s at the most), else shows the pane and
#                   ends the test
#   keys KEY...     sends the keys one at a time, as typed
wait_for() {
  for _ in $(seq 100); do
    tmux capture-pane -p -t "$session" | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "the pane never showed: $1"
  tmux capture-pane -p -t "$session"
  exit 1
}
keys() { for k in "$@"; do tmux send-keys -t "$session" "$k"; sleep 0.05; done; }
