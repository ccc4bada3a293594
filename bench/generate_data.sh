#!/usr/bin/env bash
# Sample data for GitHub's full-repository schema (the GitHub REST document, its custom formats
# declared): the wall time and peak memory (via /usr/bin/time -v) of "corvane generate data" with
# -n SMALL and with -n LARGE, each the best of RUNS, and the ratio of the two peaks, which must stay
# at or below 1.5: the values are written as they are made, so memory must not grow with -n.
# Every timed run is checked: it must exit 0 and write a JSON array of exactly -n objects.
# Usage: bench/generate_data.sh [SMALL] [LARGE] [RUNS]   (default 1000 100000 1; LARGE writes
#        about 17 kB per value, 1.7 GB for 100000, into a temporary folder)
# Environment: CORVANE_BIN (default: a Release build in CORVANE_BENCH_BUILD_DIR, build-bench, built
#              first), CORVANE_TESTDATA (default: ../shared/testdata beside the repository).
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$(dirname "$0")/.."
small=${1:-1000}
large=${2:-100000}
runs=${3:-1}
limit=1.5

require_tools /usr/bin/time
document=$testdata/openapi/real-world/github/api.github.com.json
require_document "$document"
formats=$(pwd)/bench/custom-formats.yaml

if [ -z "${CORVANE_BIN:-}" ]; then
  build_dir=${CORVANE_BENCH_BUILD_DIR:-build-bench}
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCORVANE_BUILD_BENCHMARKS=ON >/dev/null
  cmake --build "$build_dir" -j3 --target corvane >/dev/null
  CORVANE_BIN=$(pwd)/$build_dir/corvane
fi
program=$(program_path "$CORVANE_BIN")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# measure COUNT: one run with -n COUNT; prints its wall seconds and peak kB. The output must be an
# array of COUNT objects: each starts on a line of its own at the first level of indentation.
measure() {
  local count=$1 items
  if ! (cd "$work" && /usr/bin/time -v -o time.txt "$program" generate data "$document" \
    -c "$formats" -p /components/schemas/full-repository -n "$count" -o data.json >log.txt 2>&1); then
    echo "-n $count failed:" >&2
    cat "$work/log.txt" >&2
    exit 1
  fi
  items=$(awk '$0 == "  {" { n++ } END { print n + 0 }' "$work/data.json")
  if [ "$items" -ne "$count" ] || [ "$(head -c 2 "$work/data.json")" != "[" ] ||
    [ "$(tail -c 2 "$work/data.json")" != "]" ]; then
    echo "-n $count wrote $items values instead of an array of $count" >&2
    exit 1
  fi
  rm "$work/data.json"
  awk -F': ' '
    /Elapsed \(wall clock\) time/ { n = split($2, part, ":"); seconds = part[n] + 60 * part[n - 1] + 3600 * (n > 2 ? part[n - 2] : 0) }
    /Maximum resident set size/ { kb = $2 }
    END { printf "%.2f %d\n", seconds, kb }' "$work/time.txt"
}

# best COUNT: the run with the smallest peak of RUNS.
best() {
  local count=$1 run result best_result=""
  for run in $(seq "$runs"); do
    result=$(measure "$count")
    if [ -z "$best_result" ] || [ "${result#* }" -lt "${best_result#* }" ]; then
      best_result=$result
    fi
  done
  echo "$best_result"
}

small_result=$(best "$small")
large_result=$(best "$large")
read -r small_seconds small_kb <<<"$small_result"
read -r large_seconds large_kb <<<"$large_result"
awk -v s="$small" -v l="$large" -v ss="$small_seconds" -v sk="$small_kb" -v ls="$large_seconds" \
  -v lk="$large_kb" -v limit="$limit" 'BEGIN {
  printf "-n %-7d %8.2f s   peak %7.0f MB\n", s, ss, sk / 1024
  printf "-n %-7d %8.2f s   peak %7.0f MB\n", l, ls, lk / 1024
  printf "peak ratio %.2f (at most %.1f)\n", lk / sk, limit
  exit !(sk > 0 && lk / sk <= limit)
}'
