#!/usr/bin/env bash
# Times `corvane lint` on the GitHub JSON with mimalloc's segments in 2 MiB pages (the program's
# default) and in 4 KiB pages (MIMALLOC_LARGE_OS_PAGES=0), runs interleaved, and reports the
# medians of the wall time, the peak memory and the page faults, the time ratio 2 MiB/4 KiB and the
# peak memory against the file size. The 2 MiB pages stay the default while they gain more than
# 10 % where page faults are costly, cost at most 3 % where they are cheap, and keep the peak at
# most 8 times the file: corvane_bench_page_faults measures what a fault costs on this machine.
#
# Usage: bench/lint_huge_pages.sh [path/to/corvane] [runs]
#   The program defaults to build/corvane and must link mimalloc; each figure is the median of
#   `runs` runs (default 7, at least 5). Shared documents come from $CORVANE_TESTDATA, else
#   ../shared/testdata beside the repository.
#
# corvane lints with the recommended rules and the custom formats of bench/custom-formats.yaml.
# Every run must exit with 0 and print a JSON report naming the document.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# shellcheck source=lint_runs.sh
source "$(dirname "${BASH_SOURCE[0]}")/lint_runs.sh"

program=$(program_path "${1:-}")
runs=${2:-7}
config=$root/bench/custom-formats.yaml
document=$testdata/openapi/real-world/github/api.github.com.json

require_median_runs "$runs"
require_tools /usr/bin/time jq
if ! ldd "$program" | grep -q libmimalloc; then
  echo "$program does not link mimalloc: measure a build configured with -DCORVANE_MIMALLOC=ON" >&2
  exit 1
fi
require_document "$document"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # corvane writes its trace file into the working directory

huge_times=() huge_memory=() huge_faults=() small_times=() small_memory=() small_faults=()
for ((i = 0; i < runs; i++)); do
  read -r seconds memory faults <<<"$(lint_once)"
  huge_times+=("$seconds") huge_memory+=("$memory") huge_faults+=("$faults")
  read -r seconds memory faults <<<"$(lint_once MIMALLOC_LARGE_OS_PAGES=0)"
  small_times+=("$seconds") small_memory+=("$memory") small_faults+=("$faults")
done

echo "corvane lint of $(basename "$document") ($program), medians of $runs interleaved runs"
echo "load: $(uptime)"
echo "transparent huge pages: $(cat /sys/kernel/mm/transparent_hugepage/enabled 2>/dev/null || echo unknown)"
awk -v ht="$(printf '%s\n' "${huge_times[@]}" | median)" \
  -v hm="$(printf '%s\n' "${huge_memory[@]}" | median)" \
  -v hf="$(printf '%s\n' "${huge_faults[@]}" | median)" \
  -v st="$(printf '%s\n' "${small_times[@]}" | median)" \
  -v sm="$(printf '%s\n' "${small_memory[@]}" | median)" \
  -v sf="$(printf '%s\n' "${small_faults[@]}" | median)" \
  -v size="$(stat -c %s "$document")" 'BEGIN {
    printf "%-10s %8s %9s %9s %8s\n", "pages", "wall_s", "peak_MB", "faults", "mem/size"
    printf "%-10s %8.3f %9.1f %9d %8.2f\n", "2 MiB", ht, hm / 1024, hf, hm * 1024 / size
    printf "%-10s %8.3f %9.1f %9d %8.2f\n", "4 KiB", st, sm / 1024, sf, sm * 1024 / size
    printf "2 MiB/4 KiB time %.3f (gain %.1f %%), peak memory %.3f\n", ht / st, (1 - ht / st) * 100,
           hm / sm
  }'
