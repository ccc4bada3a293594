# Sourced by the benchmark scripts: the checks and trace readings they share.

# Stops the script unless every named tool is there.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "$tool not found (scripts/install-deps installs it)" >&2
      exit 1
    fi
  done
}

# Sum of the durations of every span whose name starts with $1 in ./.corvane.telemetry, in seconds.
span_seconds() {
  awk -v name="$1" '
    $1 == "name" { current = $3 }
    $1 == "duration" && index(current, name) == 1 { total += $3 }
    END { printf "%.3f", total / 1e9 }' .corvane.telemetry
}
