#!/usr/bin/env bash
# Times "corvane format" on the large shared documents and reports wall time, CPU time and peak
# memory (via /usr/bin/time -v), the best of several runs, beside the time of that run's read of
# the input (its "read" span in the trace file) and the ratio of the two:
#   GitHub REST (13 MB JSON) to JSON and to YAML, its 10 MB YAML form to YAML, Stripe (4 MB YAML) to
#   JSON, each under the recommended preset and written with --output (the inputs stay untouched).
#   Every output is checked: `diff` must find no change between it and its input.
# Usage: bench/format.sh [RUNS]   (default 3)
# Environment: CORVANE_BIN (default: a Release build in build-bench, built first),
#              CORVANE_TESTDATA (default: ../shared/testdata beside the repository).
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$(dirname "$0")/.."
runs=${1:-3}

require_tools /usr/bin/time jq
formats=$(pwd)/bench/custom-formats.yaml

if [ -z "${CORVANE_BIN:-}" ]; then
  build_dir=${CORVANE_BENCH_BUILD_DIR:-build-bench}
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$build_dir" --target corvane >/dev/null
  CORVANE_BIN=$(pwd)/$build_dir/corvane
fi
real_world=$testdata/openapi/real-world
if [ ! -d "$real_world" ]; then
  echo "skipped: test data not found: $real_world (set CORVANE_TESTDATA)" >&2
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/config.yaml" <<'CONFIG'
version: "1.0"
commands:
  format:
    extends: [recommended]
    openapi: {}
CONFIG

# Fails unless the run wrote the output and it holds the same API as the input: `diff` (with the
# documents' custom formats declared) finds no change between them.
check_output() {
  local input=$1 output=$2 status
  if [ ! -s "$work/$output" ]; then
    echo "format wrote no $output from $input" >&2
    exit 1
  fi
  if ! status=$(cd "$work" && "$CORVANE_BIN" diff --config "$formats" --report status \
    --formatter json "$input" "$output" | jq -er '.status') || [ "$status" != none ]; then
    echo "the formatted $output differs from $input: ${status:-no report}" >&2
    exit 1
  fi
}

# One case: a name, the input document and the output file name (its extension picks the format).
measure() {
  local name=$1 input=$2 output=$3
  local best_wall="" best_line=""
  for _ in $(seq "$runs"); do
    rm -f "$work/$output"
    (cd "$work" && /usr/bin/time -v "$CORVANE_BIN" format --config config.yaml --output "$output" \
      "$input") 2>"$work/time.txt" >/dev/null
    # Before the check, whose diff run leaves a trace file of its own.
    local read
    read=$(cd "$work" && span_seconds read)
    check_output "$input" "$output"
    local wall user sys rss ratio
    wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, t, ":"); s = 0;
      for (i = 1; i <= n; i++) s = s * 60 + t[i]; printf "%.2f", s}' "$work/time.txt")
    user=$(awk -F': ' '/User time/ {print $2}' "$work/time.txt")
    sys=$(awk -F': ' '/System time/ {print $2}' "$work/time.txt")
    rss=$(awk -F': ' '/Maximum resident set size/ {printf "%.0f", $2 / 1024}' "$work/time.txt")
    if [ -z "$best_wall" ] || awk "BEGIN {exit !($wall < $best_wall)}"; then
      best_wall=$wall
      ratio=$(awk -v a="$wall" -v b="$read" 'BEGIN { printf "%.2f", a / b }')
      best_line=$(printf '%-28s %8s s wall %8s s user %6s s sys %6s MB peak %6s s read (wall/read %s)' \
        "$name" "$wall" "$user" "$sys" "$rss" "$read" "$ratio")
    fi
  done
  echo "$best_line"
}

echo "corvane format, best of $runs runs ($CORVANE_BIN)"
measure "GitHub JSON -> JSON" "$real_world/github/api.github.com.json" github.json
measure "GitHub JSON -> YAML" "$real_world/github/api.github.com.json" github.yaml
measure "GitHub YAML -> YAML" "$real_world/github/api.github.com.derived.yaml" github-derived.yaml
measure "Stripe YAML -> JSON" "$real_world/stripe/spec3.2023-08-31.yaml" stripe.json
