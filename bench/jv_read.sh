#!/usr/bin/env bash
# Reads the GitHub document (13 MB JSON; its YAML form) into the value tree beside the baselines in
# one process, the benchmarks interleaved at random, and prints the ratios of the medians:
#   JSON: corvane's tree against RapidJSON's DOM parse (Document::Parse, default flags) of the same
#         bytes, target at most 1.5, with fewer than one allocation per 100 nodes;
#   YAML: corvane's tree against a bare libyaml event loop over the same bytes, target at most 1.2.
# Only reading is timed: each tree is freed with the clock stopped (the program keeps what it reads
# until it exits), RapidJSON's as well as corvane's.
# Every figure is checked: a benchmark that failed or was skipped stops the script, and both JSON
# trees must hold the same number of nodes (so each side did all its work).
# Usage: bench/jv_read.sh [REPETITIONS]   (default 7, at least 5)
# Environment: CORVANE_BENCH_BUILD_DIR (default build-bench, a Release build made here). The
# benchmark allocates as the program does: with mimalloc unless that build has CORVANE_MIMALLOC=OFF
# (configure such a directory and name it here to measure the system allocator).
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$(dirname "$0")/.."
repetitions=${1:-7}
require_tools jq

build_dir=${CORVANE_BENCH_BUILD_DIR:-build-bench}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCORVANE_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build_dir" --target corvane_bench_jv_read >/dev/null

report=$(mktemp)
trap 'rm -f "$report"' EXIT
"$build_dir/bench/corvane_bench_jv_read" \
  --benchmark_filter='^(json_read/(rapidjson_dom|jv)|yaml_read/.*)$' \
  --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
  --benchmark_format=json --benchmark_out="$report" --benchmark_out_format=json >/dev/null

if jq -e '[.benchmarks[] | select(.error_occurred == true or .skipped == true)] | length > 0' \
  "$report" >/dev/null; then
  echo "a benchmark failed:" >&2
  jq -r '.benchmarks[] | select(.error_occurred == true) | "\(.name): \(.error_message)"' \
    "$report" >&2
  exit 1
fi
for name in json_read/rapidjson_dom json_read/jv yaml_read/libyaml_events yaml_read/jv; do
  if ! jq -e --arg name "$name" \
    '[.benchmarks[] | select(.run_name == $name and .aggregate_name == "median")] | length == 1' \
    "$report" >/dev/null; then
    echo "no median for $name (RapidJSON missing? run scripts/install-deps)" >&2
    exit 1
  fi
done

# field BENCHMARK FIELD: the median's value of FIELD.
field() {
  jq -r --arg name "$1" --arg field "$2" \
    '.benchmarks[] | select(.run_name == $name and .aggregate_name == "median") | .[$field]' "$report"
}
json_nodes=$(field json_read/jv nodes)
rapid_nodes=$(field json_read/rapidjson_dom nodes)
if [[ "$json_nodes" != "$rapid_nodes" ]] || awk "BEGIN{exit !($json_nodes <= 0)}"; then
  echo "the JSON trees differ: corvane $json_nodes nodes, RapidJSON $rapid_nodes" >&2
  exit 1
fi
if awk "BEGIN{exit !($(field yaml_read/jv nodes) <= 0 || $(field yaml_read/libyaml_events events) <= 0)}"; then
  echo "the YAML read built nothing" >&2
  exit 1
fi

allocator=system
if grep -q '^CORVANE_MIMALLOC:BOOL=ON' "$build_dir/CMakeCache.txt"; then allocator=mimalloc; fi
echo "load: $(uptime | sed 's/.*load average: //')   repetitions: $repetitions (medians, ms)   allocator: $allocator"
awk -v rapid="$(field json_read/rapidjson_dom real_time)" -v jv="$(field json_read/jv real_time)" \
  -v rapid_allocs="$(field json_read/rapidjson_dom allocs)" -v jv_allocs="$(field json_read/jv allocs)" \
  -v jv_per100="$(field json_read/jv allocs_per_100_nodes)" -v nodes="$json_nodes" \
  -v events="$(field yaml_read/libyaml_events real_time)" -v yaml="$(field yaml_read/jv real_time)" \
  -v yaml_per100="$(field yaml_read/jv allocs_per_100_nodes)" 'BEGIN {
    printf "JSON  RapidJSON %8.1f  corvane %8.1f  ratio %5.2f (target <= 1.5)\n", rapid, jv, jv / rapid
    printf "      nodes %d; allocations: RapidJSON %d, corvane %d = %.2f per 100 nodes (target < 1)\n",
           nodes, rapid_allocs, jv_allocs, jv_per100
    printf "YAML  libyaml   %8.1f  corvane %8.1f  ratio %5.2f (target <= 1.2); %.2f allocations per 100 nodes\n",
           events, yaml, yaml / events, yaml_per100
  }'
