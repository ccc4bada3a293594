# Sourced by the benchmark scripts: reading durations out of the trace file a run leaves in its
# working directory.

# Sum of the durations of every span whose name starts with $1 in ./.corvane.telemetry, in seconds.
span_seconds() {
  awk -v name="$1" '
    $1 == "name" { current = $3 }
    $1 == "duration" && index(current, name) == 1 { total += $3 }
    END { printf "%.3f", total / 1e9 }' .corvane.telemetry
}
