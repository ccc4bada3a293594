#!/usr/bin/env bash
# The documentation site for the GitHub REST document (13 MB JSON, its custom formats declared):
# generation time as a ratio to reading the document once (Google Benchmark, both in one run), and
# the peak memory of "corvane generate doc html" (via /usr/bin/time -v) as a ratio to the peak of a
# process that only reads the document (the benchmark's baseline run alone), the best of RUNS.
# Every timed run is checked: the benchmarks must report no error, and the generation must exit 0
# and write the site's project files and one operation component per operation of the document.
# Usage: bench/doc_html.sh [RUNS]   (default 3)
# Environment: CORVANE_BIN and CORVANE_BENCH_BIN (the program and corvane_bench_doc_html_generate;
#              default: a Release build in CORVANE_BENCH_BUILD_DIR, build-bench, built first),
#              CORVANE_TESTDATA (default: ../shared/testdata beside the repository).
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# shellcheck source=doc_html_runs.sh
source "$(dirname "${BASH_SOURCE[0]}")/doc_html_runs.sh"
cd "$(dirname "$0")/.."
runs=${1:-3}

require_tools /usr/bin/time jq
document=$testdata/openapi/real-world/github/api.github.com.json
require_document "$document"
formats=$(pwd)/bench/custom-formats.yaml

find_programs

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run_benchmark FILTER REPORT: runs the matching benchmarks; fails when one reports an error.
run_benchmark() {
  "$benchmark" --benchmark_filter="$1" --benchmark_format=json --benchmark_out_format=json \
    --benchmark_out="$2" >/dev/null
  if ! jq -e '(.benchmarks | length) > 0 and all(.benchmarks[]; (.error_occurred // false) == false)' \
    "$2" >/dev/null; then
    echo "the benchmark $1 failed: $(jq -c '[.benchmarks[] | .error_message // empty]' "$2")" >&2
    exit 1
  fi
}

# peak_kb COMMAND...: the maximum resident set size of the command, in kB.
peak_kb() {
  /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null
  awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt"
}

# The generated site must hold its project files and at least one component per operation.
check_site() {
  local site=$1 file operations
  for file in package.json astro.config.mjs tsconfig.json; do
    [ -s "$site/$file" ] || { echo "the generation wrote no $file" >&2; exit 1; }
  done
  [ -e "$site/src/pages/index.astro" ] || { echo "the generation wrote no index page" >&2; exit 1; }
  operations=$(jq '[.paths[] | keys[] | select(test("^(get|put|post|delete|options|head|patch|trace)$"))] | length' "$document")
  if [ "$(find "$site/src/components" -name '*.astro' | wc -l)" -lt "$operations" ]; then
    echo "the generation wrote fewer components than the document's $operations operations" >&2
    exit 1
  fi
}

best_generate=0 best_read=0 best_generate_kb=0 best_read_kb=0
for run in $(seq "$runs"); do
  run_benchmark '.*' "$work/report.json"
  read_ms=$(jq '.benchmarks[] | select(.name == "read_document/github") | .real_time' "$work/report.json")
  generate_ms=$(jq '.benchmarks[] | select(.name == "generate_doc_html/github") | .real_time' "$work/report.json")

  read_kb=$(peak_kb "$benchmark" --benchmark_filter='^read_document/github$' --benchmark_min_time=0.01 \
    --benchmark_format=json --benchmark_out_format=json --benchmark_out="$work/read.json")
  jq -e 'all(.benchmarks[]; (.error_occurred // false) == false)' "$work/read.json" >/dev/null
  rm -rf "$work/site"
  generate_kb=$(cd "$work" && peak_kb "$program" generate doc html "$document" -c "$formats" -o site)
  check_site "$work/site"

  if [ "$run" -eq 1 ] || awk "BEGIN {exit !($generate_ms / $read_ms < $best_generate / $best_read)}"; then
    best_generate=$generate_ms best_read=$read_ms
  fi
  if [ "$run" -eq 1 ] || [ $((generate_kb * best_read_kb)) -lt $((best_generate_kb * read_kb)) ]; then
    best_generate_kb=$generate_kb best_read_kb=$read_kb
  fi
done

awk -v g="$best_generate" -v r="$best_read" -v gk="$best_generate_kb" -v rk="$best_read_kb" 'BEGIN {
  printf "read once:           %8.0f ms   peak %7.0f MB\n", r, rk / 1024
  printf "generate doc html:   %8.0f ms   peak %7.0f MB\n", g, gk / 1024
  printf "ratio:               %8.2f x    peak %7.2f x\n", g / r, gk / rk
}'
