#!/usr/bin/env bash
# Whether the documentation site costs time and memory in proportion to the document: makes JSON
# documents from 1, 2, 4 and 8 copies of the GitHub document's paths and component schemas under new
# names (bench/copy_document.py), and prints for each the median wall time and peak memory of
# "corvane generate doc html" beside the median time of one read of the same document (the read
# benchmark of corvane_bench_doc_html_generate), then site(8)/site(1) and read(8)/read(1): linear
# cost gives about 8. Every timed command is checked: a refused document, a site without index page
# or a failed read stops the script.
# Usage: bench/doc_html_scaling.sh [RUNS]   (default 3, at least 3)
# Environment: CORVANE_BIN and CORVANE_BENCH_BIN (default: a Release build in
#              CORVANE_BENCH_BUILD_DIR, build-bench, built first),
#              CORVANE_TESTDATA (default: ../shared/testdata beside the repository).
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# shellcheck source=doc_html_runs.sh
source "$(dirname "${BASH_SOURCE[0]}")/doc_html_runs.sh"
cd "$(dirname "$0")/.."
runs=${1:-3}
require_median_runs "$runs" 3
require_tools /usr/bin/time jq python3

source_document=$testdata/openapi/real-world/github/api.github.com.json
require_document "$source_document"
config=$(pwd)/bench/custom-formats.yaml
find_programs

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%-7s %9s %10s %9s %9s %9s\n' copies size_MB operations read_ms site_ms site_MB
for copies in 1 2 4 8; do
  document=$work/github-x$copies.json
  python3 bench/copy_document.py "$source_document" "$copies" "$document"
  operations=$(jq '[.paths[] | keys[] | select(test("^(get|put|post|delete|options|head|patch|trace)$"))] | length' "$document")
  : >"$work/figures.txt"
  for _ in $(seq "$runs"); do
    read_once "$document" "$config" "$work"
    generate_once "$document" "$config" "$work"
    echo "$read_ms $generate_ms $generate_kb" >>"$work/figures.txt"
  done
  read_ms=$(awk '{ print $1 }' "$work/figures.txt" | median)
  generate_ms=$(awk '{ print $2 }' "$work/figures.txt" | median)
  generate_kb=$(awk '{ print $3 }' "$work/figures.txt" | median)
  echo "$copies $read_ms $generate_ms" >>"$work/scaling.txt"
  awk -v c="$copies" -v s="$(stat -c %s "$document")" -v o="$operations" -v r="$read_ms" \
    -v g="$generate_ms" -v k="$generate_kb" 'BEGIN {
      printf "%-7d %9.1f %10d %9.1f %9.1f %9.1f\n", c, s / 1048576, o, r, g, k / 1024
    }'
  rm -f "$document"
done
awk '$1 == 1 { r1 = $2; g1 = $3 } $1 == 8 { r8 = $2; g8 = $3 } END {
  printf "site(8)/site(1): %.2f   read(8)/read(1): %.2f   (linear: 8)\n", g8 / g1, r8 / r1
}' "$work/scaling.txt"
