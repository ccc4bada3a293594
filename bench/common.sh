# shellcheck shell=bash
# Sourced first by every benchmark script: strict mode, where the repository and the shared test
# data are, and the checks and trace readings the scripts share.
set -euo pipefail
shopt -s inherit_errexit  # a failure inside $(...) stops the script too

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck disable=SC2034  # read by the scripts that source this file
testdata=${CORVANE_TESTDATA:-$root/../shared/testdata}

# The program to time: $1 when given, else the default build's.
program_path() {
  realpath "${1:-$root/build/corvane}"
}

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

# Stops the script unless the shared document $1 is there: a benchmark that cannot run has failed.
require_document() {
  if [[ ! -f "$1" ]]; then
    echo "test data not found: $1 (set CORVANE_TESTDATA)" >&2
    exit 1
  fi
}

# Stops the script unless $1 runs are enough for a median (at least $2, by default 5).
require_median_runs() {
  local least=${2:-5}
  if (($1 < least)); then
    echo "at least $least runs are needed for a median (got $1)" >&2
    exit 1
  fi
}

# The median of the numbers on standard input, one a line.
median() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

# Sum of the durations of every span whose name starts with $1 in ./.corvane.telemetry, in seconds.
span_seconds() {
  awk -v name="$1" '
    $1 == "name" { current = $3 }
    $1 == "duration" && index(current, name) == 1 { total += $3 }
    END { printf "%.3f", total / 1e9 }' .corvane.telemetry
}

# Whether the log $1 of a run that exited 1 holds the located message of the nesting limit (of
# diff, Spring and the samples), with which runs on very deep documents end.
stopped_at_nesting_limit() {
  grep -q "levels deep, references counted at (\|nests itself too deeply for a sample value at (" "$1"
}

# For a run that did not give its result (status $1, log $2): marks file $3 when it stopped at the
# nesting limit, else stops the script, naming the run ($4).
mark_stop_or_fail() {
  if (($1 == 1)) && stopped_at_nesting_limit "$2"; then
    touch "$3"
    return
  fi
  echo "$4 failed with status $1:" >&2
  tail -n 5 "$2" >&2
  exit 1
}
