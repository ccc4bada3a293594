#!/usr/bin/env bash
# Times `corvane diff` of the two Stripe revisions (4 MB of YAML each) and reports its peak memory,
# beside the time of reading both documents (the "read" spans of the run's trace file).
# Target: the whole diff under 0.5 s.
#
# Usage: bench/diff.sh [path/to/corvane] [runs]
#   The program defaults to build/corvane; each figure is the best of `runs` runs (default 5).
#   Shared documents come from $CORVANE_TESTDATA, else ../shared/testdata beside the repository.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/corvane}")
runs=${2:-5}
data=${CORVANE_TESTDATA:-$root/../shared/testdata}/openapi/real-world/stripe
source_document="$data/spec3.2023-03-16.yaml"
destination_document="$data/spec3.2023-08-31.yaml"

if [[ ! -f "$source_document" || ! -f "$destination_document" ]]; then
  echo "test data not found: $data (set CORVANE_TESTDATA)" >&2
  exit 1
fi
if [[ ! -x /usr/bin/time ]]; then
  echo "/usr/bin/time not found (Debian package: time)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # every run writes its trace file into the working directory

# Sum of the durations (ns) of every span whose name starts with $1 in the last run's trace file, in seconds.
span_seconds() {
  awk -v name="$1" '
    $1 == "name" { current = $3 }
    $1 == "duration" && index(current, name) == 1 { total += $3 }
    END { printf "%.3f", total / 1e9 }' .corvane.telemetry
}

best_wall=""
best_read=""
peak=""
for ((run = 0; run < runs; run++)); do
  /usr/bin/time -f '%e %M' -o time.txt "$program" diff --report detailed --formatter json \
    "$source_document" "$destination_document" >/dev/null || true
  read -r wall kilobytes < <(tail -n 1 time.txt)  # a first line may report the exit status
  read_seconds=$(span_seconds read)
  if [[ -z "$best_wall" ]] || awk -v a="$wall" -v b="$best_wall" 'BEGIN { exit !(a < b) }'; then
    best_wall=$wall
    best_read=$read_seconds
    peak=$((kilobytes / 1024))
  fi
done
printf 'diff stripe 2023-03-16 -> 2023-08-31: wall %s s, reading both %s s, peak %s MB\n' \
  "$best_wall" "$best_read" "$peak"
