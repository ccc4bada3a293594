#!/usr/bin/env bash
# Times `corvane diff` of the two Stripe revisions (4 MB of YAML each) and reports its peak memory,
# beside the time of reading both documents (the "read" spans of the run's trace file) and the ratio
# of the two.
# Target: the whole diff under 0.5 s.
#
# Usage: bench/diff.sh [path/to/corvane] [runs]
#   The program defaults to build/corvane; each figure is the best of `runs` runs (default 5).
#   Shared documents come from $CORVANE_TESTDATA, else ../shared/testdata beside the repository.
#   The documents' custom formats are declared in custom-formats.yaml beside this script.
#
# `diff` exits with 1 both for a breaking change and for a document it refuses, so every run's
# detailed JSON report is checked: it must parse and hold the expected numbers of changes and of
# breaking ones.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

program=$(program_path "${1:-}")
runs=${2:-5}
config="$root/bench/custom-formats.yaml"
data=$testdata/openapi/real-world/stripe
source_document="$data/spec3.2023-03-16.yaml"
destination_document="$data/spec3.2023-08-31.yaml"
# What the differ finds between the two revisions under the recommended rules.
expected_changes=2571
expected_breaking=789

if [[ ! -f "$source_document" || ! -f "$destination_document" ]]; then
  echo "test data not found: $data (set CORVANE_TESTDATA)" >&2
  exit 1
fi
require_tools /usr/bin/time jq

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # every run writes its trace file into the working directory


# Fails unless the run exited with 1 (breaking changes) and its report holds the expected changes.
check_report() {
  local exit_status=$1 changes breaking
  if [[ "$exit_status" -ne 1 ]]; then
    echo "diff exited with $exit_status, expected 1 (breaking changes):" >&2
    head -c 2000 report.json >&2
    exit 1
  fi
  if ! changes=$(jq -e 'length' report.json) ||
    ! breaking=$(jq -e 'map(select(.severity == "breaking")) | length' report.json); then
    echo "diff printed no JSON list of changes:" >&2
    head -c 2000 report.json >&2
    exit 1
  fi
  if [[ "$changes" -ne "$expected_changes" || "$breaking" -ne "$expected_breaking" ]]; then
    echo "diff reported $changes changes ($breaking breaking), expected $expected_changes" \
      "($expected_breaking breaking)" >&2
    exit 1
  fi
}

best_wall=""
best_read=""
peak=""
for ((run = 0; run < runs; run++)); do
  exit_status=0
  /usr/bin/time -f '%e %M' -o time.txt "$program" diff --config "$config" --report detailed \
    --formatter json "$source_document" "$destination_document" >report.json || exit_status=$?
  check_report "$exit_status"
  read -r wall kilobytes < <(tail -n 1 time.txt)  # a first line may report the exit status
  read_seconds=$(span_seconds read)
  if [[ -z "$best_wall" ]] || awk -v a="$wall" -v b="$best_wall" 'BEGIN { exit !(a < b) }'; then
    best_wall=$wall
    best_read=$read_seconds
    peak=$((kilobytes / 1024))
  fi
done
ratio=$(awk -v a="$best_wall" -v b="$best_read" 'BEGIN { printf "%.2f", a / b }')
printf 'diff stripe 2023-03-16 -> 2023-08-31 (%s changes, %s breaking): wall %s s, reading both %s s (wall/reading %s), peak %s MB\n' \
  "$expected_changes" "$expected_breaking" "$best_wall" "$best_read" "$ratio" "$peak"
