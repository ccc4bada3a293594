#!/usr/bin/env bash
# Times `corvane lint` on the GitHub JSON with the system allocator and with mimalloc loaded in
# its place (LD_PRELOAD of Debian's libmimalloc, from libmimalloc-dev), runs interleaved, and
# reports the medians, the time ratio mimalloc/system and both peak memories. It decided whether
# the program links mimalloc (it does: only a gain of more than 10 % would be worth it), so it
# measures a program built without it: configure a build with -DCORVANE_MIMALLOC=OFF.
#
# Usage: bench/lint_allocator.sh [path/to/corvane] [runs]
#   The program defaults to build/corvane; each figure is the median of `runs` runs (default 7, at
#   least 5). $MIMALLOC names the library (default: the multiarch libmimalloc.so). Shared documents
#   come from $CORVANE_TESTDATA, else ../shared/testdata beside the repository.
#
# corvane lints with the recommended rules and the custom formats of bench/custom-formats.yaml.
# Every run must exit with 0 and print a JSON report naming the document, and every run with
# mimalloc must have had it loaded (checked through the process's own memory map).
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# shellcheck source=lint_runs.sh
source "$(dirname "${BASH_SOURCE[0]}")/lint_runs.sh"

program=$(program_path "${1:-}")
runs=${2:-7}
data=$testdata/openapi
config=$root/bench/custom-formats.yaml
document=$data/real-world/github/api.github.com.json
mimalloc=${MIMALLOC:-/usr/lib/$(gcc -print-multiarch)/libmimalloc.so}

require_median_runs "$runs"
require_tools /usr/bin/time jq
if [[ ! -f "$mimalloc" ]]; then
  echo "mimalloc not found: $mimalloc (apt-get install libmimalloc-dev to measure)" >&2
  exit 1
fi
if ldd "$program" | grep -q libmimalloc; then
  echo "$program already links mimalloc: measure a build configured with -DCORVANE_MIMALLOC=OFF" >&2
  exit 1
fi
require_document "$document"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # corvane writes its trace file into the working directory

# The preloaded library must really replace malloc: a process started the same way maps it.
if ! LD_PRELOAD=$mimalloc grep -q "$(basename "$mimalloc")" /proc/self/maps; then
  echo "LD_PRELOAD=$mimalloc does not load it" >&2
  exit 1
fi

system_times=() system_memory=() mimalloc_times=() mimalloc_memory=()
for ((i = 0; i < runs; i++)); do
  read -r seconds memory _ <<<"$(lint_once LD_PRELOAD=)"
  system_times+=("$seconds") system_memory+=("$memory")
  read -r seconds memory _ <<<"$(lint_once LD_PRELOAD="$mimalloc")"
  mimalloc_times+=("$seconds") mimalloc_memory+=("$memory")
done

echo "corvane lint of $(basename "$document") ($program), medians of $runs interleaved runs"
echo "load: $(uptime)"
awk -v st="$(printf '%s\n' "${system_times[@]}" | median)" \
  -v sm="$(printf '%s\n' "${system_memory[@]}" | median)" \
  -v mt="$(printf '%s\n' "${mimalloc_times[@]}" | median)" \
  -v mm="$(printf '%s\n' "${mimalloc_memory[@]}" | median)" 'BEGIN {
    printf "%-10s %8s %9s\n", "allocator", "wall_s", "peak_MB"
    printf "%-10s %8.3f %9.1f\n", "system", st, sm / 1024
    printf "%-10s %8.3f %9.1f\n", "mimalloc", mt, mm / 1024
    printf "mimalloc/system time %.3f (gain %.1f %%), peak memory %.3f\n", mt / st,
           (1 - mt / st) * 100, mm / sm
  }'
