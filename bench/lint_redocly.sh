#!/usr/bin/env bash
# Times `corvane lint` beside `redocly lint` (@redocly/cli 2.77.0, default configuration) on the
# GitHub JSON, the GitHub YAML and the Stripe YAML, and reports the median wall times, their ratio
# corvane/redocly and corvane's peak memory against the file size. Targets on the GitHub JSON:
# corvane/redocly at most 1/15, peak memory at most 8 times the file size; the other two documents
# are reported only.
#
# Usage: bench/lint_redocly.sh [path/to/corvane] [runs]
#   The program defaults to build/corvane; each figure is the median of `runs` runs (default 5, at
#   least 5), the two tools' runs interleaved. Redocly is installed with npm into
#   build/bench-cache/redocly (override with $REDOCLY_CACHE); without npm or a reachable registry the
#   script says so and skips. Shared documents come from $CORVANE_TESTDATA, else ../shared/testdata.
#
# corvane lints with the recommended rules and the custom formats of bench/custom-formats.yaml (the
# documents use formats beyond the built-in ones). Every timed run is checked: corvane must exit with
# 0 and print a JSON report naming the document; redocly must exit with 0 (valid) or 1 (problems
# found) and print either its problem count or that the document is valid.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

program=$(program_path "${1:-}")
runs=${2:-5}
data=$testdata/openapi
config=$root/bench/custom-formats.yaml
cache=${REDOCLY_CACHE:-$root/build/bench-cache/redocly}
redocly_version=2.77.0
documents=(github/api.github.com.json github/api.github.com.derived.yaml
  stripe/spec3.2023-08-31.yaml)

require_median_runs "$runs"
require_tools /usr/bin/time jq
if [[ ! -x "$program" ]]; then
  echo "corvane not found: $program" >&2
  exit 1
fi
if [[ ! -d "$data/real-world" ]]; then
  echo "test data not found: $data/real-world (set CORVANE_TESTDATA)" >&2
  exit 1
fi

redocly=$cache/node_modules/.bin/redocly
export REDOCLY_TELEMETRY=off REDOCLY_SUPPRESS_UPDATE_NOTICE=true
if [[ ! -x "$redocly" ]] || [[ "$("$redocly" --version 2>/dev/null | sed -n 1p)" != "$redocly_version" ]]; then
  if ! command -v npm >/dev/null; then
    echo "npm not found: skipping the comparison with redocly" >&2
    exit 0
  fi
  if ! npm ping >/dev/null 2>&1; then
    echo "the npm registry is unreachable: skipping the comparison with redocly" >&2
    exit 0
  fi
  mkdir -p "$cache"
  npm install --prefix "$cache" --no-save --no-audit --no-fund \
    "@redocly/cli@$redocly_version" >"$cache/install.log" 2>&1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # corvane writes its trace file into the working directory

# Runs a command under /usr/bin/time with its output in out.txt; prints "<exit status> <s> <KiB>".
timed() {
  local exit_status=0 seconds memory
  /usr/bin/time -f '%e %M' -o time.txt "$@" >out.txt 2>err.txt || exit_status=$?
  read -r seconds memory < <(tail -n 1 time.txt)  # a first line may report the exit status
  echo "$exit_status $seconds $memory"
}

fail() {
  echo "$1" >&2
  head -c 2000 out.txt >&2
  head -c 2000 err.txt >&2
  exit 1
}

# corvane: exit status 0 and a JSON report on exactly this document.
check_corvane() {
  local exit_status=$1 document=$2
  [[ "$exit_status" -eq 0 ]] || fail "corvane lint exited with $exit_status on $document:"
  jq -e --arg file "$(realpath "$document")" 'length == 1 and .[0].filePath == $file' \
    out.txt >/dev/null || fail "corvane lint printed no JSON report on $document:"
}

# redocly: exit status 0 or 1, the document validated, and a summary that counts problems or calls
# the document valid.
check_redocly() {
  local exit_status=$1 document=$2
  [[ "$exit_status" -le 1 ]] || fail "redocly lint exited with $exit_status on $document:"
  grep -Fq "$(basename "$document"): validated in" out.txt err.txt ||
    fail "redocly lint did not validate $document:"
  grep -Eq 'Validation failed with [0-9]+ error|You have [0-9]+ warning|is valid' out.txt err.txt ||
    fail "redocly lint printed no summary on $document:"
}

echo "corvane lint ($program) against redocly lint $redocly_version, medians of $runs runs"
echo "load: $(uptime)"
printf '%-40s %7s %10s %10s %9s %9s %8s\n' document MB corvane_s redocly_s ratio peak_MB mem/size
for relative in "${documents[@]}"; do
  document=$data/real-world/$relative
  corvane_times=() redocly_times=() corvane_memory=()
  for ((i = 0; i < runs; i++)); do
    result=$(timed "$program" lint --config "$config" --formatter json "$document")
    read -r exit_status seconds memory <<<"$result"
    check_corvane "$exit_status" "$document"
    corvane_times+=("$seconds") corvane_memory+=("$memory")
    result=$(timed "$redocly" lint "$document")
    read -r exit_status seconds memory <<<"$result"
    check_redocly "$exit_status" "$document"
    redocly_times+=("$seconds")
  done
  corvane_s=$(printf '%s\n' "${corvane_times[@]}" | median)
  redocly_s=$(printf '%s\n' "${redocly_times[@]}" | median)
  memory=$(printf '%s\n' "${corvane_memory[@]}" | median)
  awk -v name="$relative" -v size="$(stat -c %s "$document")" -v corvane="$corvane_s" \
    -v redocly="$redocly_s" -v memory="$memory" 'BEGIN {
      printf "%-40s %7.2f %10.3f %10.3f %9.4f %9.1f %8.2f\n", name, size / 1048576, corvane,
             redocly, corvane / redocly, memory / 1024, memory * 1024 / size
    }'
done
