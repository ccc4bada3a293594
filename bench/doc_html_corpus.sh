#!/usr/bin/env bash
# The documentation site on every shared real document (openapi/real-world/ and apis-guru/, their
# custom formats declared by the site's corpus test configuration): for each one, the median wall
# time of "corvane generate doc html DOC -c CONFIG -o OUT" against the median time of one read of
# the same document into the model (the read benchmark of corvane_bench_doc_html_generate, as in
# bench/doc_html.sh), the runs of the two alternated; and the generation's peak memory (median)
# against the read process's peak plus twice the bytes the generation writes. "run_read" is the
# generation's own read of the document (the "read" span of its trace, cold), for comparison.
# Targets, reported per document (not enforced): time <= 10 x read; peak <= read peak + 2 x written.
# Ends with the worst time ratio and its document. Exits non-zero only when a timed command fails
# (a refused document, a site without index page, a read benchmark that reports an error).
# Usage: bench/doc_html_corpus.sh [RUNS]   (default 5, at least 5)
# Environment: CORVANE_BIN and CORVANE_BENCH_BIN (default: a Release build in
#              CORVANE_BENCH_BUILD_DIR, build-bench, built first),
#              CORVANE_TESTDATA (default: ../shared/testdata beside the repository).
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# shellcheck source=doc_html_runs.sh
source "$(dirname "${BASH_SOURCE[0]}")/doc_html_runs.sh"
cd "$(dirname "$0")/.."
runs=${1:-5}
require_median_runs "$runs"
require_tools /usr/bin/time jq

config=$(pwd)/src/openapi_generator_doc_html/tests/data/corpus.yaml
mapfile -t documents < <(find "$testdata/openapi/real-world" "$testdata/apis-guru" -type f \
  \( -name '*.json' -o -name '*.yaml' \) | sort)
if [ "${#documents[@]}" -eq 0 ]; then
  echo "test data not found under $testdata (set CORVANE_TESTDATA)" >&2
  exit 1
fi
find_programs

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%-44s %8s %9s %9s %9s %7s %-4s %8s %8s %8s %8s %-4s\n' document size_MB read_ms run_read \
  site_ms ratio time site_MB read_MB writ_MB bound_MB peak
worst_ratio=0 worst_document=""
failed_time=0 failed_peak=0
for document in "${documents[@]}"; do
  : >"$work/figures.txt"
  for _ in $(seq "$runs"); do
    read_once "$document" "$config" "$work"
    generate_once "$document" "$config" "$work"
    echo "$read_ms $read_kb $generate_ms $generate_kb $written_bytes $run_read_ms" >>"$work/figures.txt"
  done
  read_ms=$(awk '{ print $1 }' "$work/figures.txt" | median)
  read_kb=$(awk '{ print $2 }' "$work/figures.txt" | median)
  generate_ms=$(awk '{ print $3 }' "$work/figures.txt" | median)
  generate_kb=$(awk '{ print $4 }' "$work/figures.txt" | median)
  written_bytes=$(awk '{ print $5 }' "$work/figures.txt" | median)
  run_read_ms=$(awk '{ print $6 }' "$work/figures.txt" | median)
  name=${document#"$testdata"/}
  size=$(stat -c %s "$document")
  read -r ratio time_ok peak_ok < <(awk -v r="$read_ms" -v g="$generate_ms" -v rk="$read_kb" \
    -v gk="$generate_kb" -v w="$written_bytes" 'BEGIN {
      printf "%.2f %s %s\n", g / r, (g <= 10 * r ? "ok" : "FAIL"), (gk <= rk + 2 * w / 1024 ? "ok" : "FAIL")
    }')
  awk -v n="$name" -v s="$size" -v r="$read_ms" -v c="$run_read_ms" -v g="$generate_ms" -v q="$ratio" \
    -v t="$time_ok" -v gk="$generate_kb" -v rk="$read_kb" -v w="$written_bytes" -v p="$peak_ok" 'BEGIN {
      printf "%-44s %8.2f %9.1f %9.1f %9.1f %7.2f %-4s %8.1f %8.1f %8.1f %8.1f %-4s\n", n, s / 1048576,
        r, c, g, q, t, gk / 1024, rk / 1024, w / 1048576, rk / 1024 + 2 * w / 1048576, p
    }'
  [ "$time_ok" = ok ] || failed_time=$((failed_time + 1))
  [ "$peak_ok" = ok ] || failed_peak=$((failed_peak + 1))
  if awk -v a="$ratio" -v b="$worst_ratio" 'BEGIN { exit !(a > b) }'; then
    worst_ratio=$ratio worst_document=$name
  fi
done
echo "documents: ${#documents[@]}, runs each: $runs (medians), time target missed: $failed_time," \
  "peak target missed: $failed_peak"
echo "worst time ratio: $worst_ratio ($worst_document)"
