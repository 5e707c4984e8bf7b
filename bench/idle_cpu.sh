# Sourced by the idle benchmarks:
#   idle_cpu LABEL   after a second to settle, the CPU time vorna ($vorna_pid) and the
#                    display server ($server_pid, named $server_name) take over $seconds
#                    seconds, as percentages of one core
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
idle_cpu() {
  local label=$1 p0 s0 p1 s1 hz
  hz=$(getconf CLK_TCK)
  sleep 1
  p0=$(ticks "$vorna_pid")
  s0=$(ticks "$server_pid")
  sleep "$seconds"
  p1=$(ticks "$vorna_pid")
  s1=$(ticks "$server_pid")
  awk -v label="$label:" -v name="$server_name" -v p="$((p1 - p0))" -v t="$((s1 - s0))" -v hz="$hz" -v s="$seconds" \
    'BEGIN { printf "%-22s vorna %5.2f %%, %s %5.2f %% of one core over %d s\n", label, 100 * p / hz / s, name, 100 * t / hz / s, s }'
}
