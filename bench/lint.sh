#!/usr/bin/env bash
# Times `corvane lint` on the large real-world documents beside the time of reading the same document
# alone, and reports peak memory against the file size. Targets: lint/read <= 2, peak memory below
# 20x the file size; the small petstore document start to finish under 50 ms.
#
# Usage: bench/lint.sh [path/to/corvane] [runs]
#   The program defaults to build/corvane; each figure is the best of `runs` runs (default 5).
#   Shared documents come from $CORVANE_TESTDATA, else ../shared/testdata beside the repository.
#
# Each run writes its trace file; "read_s" is its "read" span (file to model) and "lint_s" its
# "process" span (rules, fixes and report), so lint/read is linting's own share against reading the
# same document alone. "wall_s" and the peak memory are those of the whole process. The lint
# configuration enables the default rule set plus every rule listed in LINT_RULES below (extend it
# as rules land; a rule set that does not exist yet is reported and skipped). Formats a document uses
# beyond the built-in ones are collected from the reader's "Unknown format" issues and declared as
# custom formats. Every run's JSON report is checked: a run that exits with an error or prints no
# report on the document stops the script; "issues" is the number of issues it reported.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

program=$(program_path "${1:-}")
runs=${2:-5}
data=$testdata/openapi
LINT_RULES=(info-defined operation-id-defined tags-sorted)

require_tools /usr/bin/time jq
if [[ ! -d "$data/real-world" ]]; then
  echo "test data not found: $data/real-world (set CORVANE_TESTDATA)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # every run writes its trace file into the working directory

# write_config FILE LINT_SECTION FORMATS_JSON
write_config() {
  printf '{"version": "1.0", "openapi": {"custom_formats": %s}, "commands": {"lint": %s}}\n' \
    "$3" "$2" >"$1"
}

rules_json() {
  local entries=() rule
  for rule in "${LINT_RULES[@]}"; do entries+=("\"$rule\": \"error\""); done
  local IFS=,
  printf '{"extends": ["recommended"], "rules": {%s}}' "${entries[*]}"
}

# Custom formats for every "Unknown format: X" the reader reports on the document.
formats_for() {
  local document=$1 formats='[]' output names name
  write_config probe.json '{"rules": {}}' "$formats"
  # A document refused for another reason keeps no custom formats; its measured run then fails.
  if output=$("$program" lint --config probe.json "$document" 2>&1) ||
    [[ "$output" != *"Unknown format: "* ]]; then
    echo "$formats"
    return
  fi
  names=$(grep -o 'Unknown format: [^ ]*' <<<"$output" | sed 's/Unknown format: //' | sort -u)
  formats='['
  for name in $names; do formats+="{\"name\": \"$name\", \"type\": \"string\"},"; done
  echo "${formats%,}]"
}

# Duration in seconds of the first span named $1 in the trace file of the last run.
span_seconds() {
  awk -v name="$1" '$1 == "name" && $3 == name { found = 1 }
    found && $1 == "duration" { printf "%.3f", $3 / 1e9; exit }' .corvane.telemetry
}

# Fails unless the run exited with 0 and printed a JSON report on the document: lint exits with 1
# when it refuses the document, and a run that stopped early must not pass for a measurement.
# Prints the number of issues reported.
check_report() {
  local exit_status=$1 document=$2 issues
  if [[ "$exit_status" -ne 0 ]]; then
    echo "lint exited with $exit_status on $document:" >&2
    head -c 2000 report.json >&2
    exit 1
  fi
  if ! issues=$(jq -e --arg file "$(realpath "$document")" \
    'if length == 1 and .[0].filePath == $file then .[0].messages | length else false end' \
    report.json); then
    echo "lint printed no JSON report on $document:" >&2
    head -c 2000 report.json >&2
    exit 1
  fi
  echo "$issues"
}

# Prints "<wall s> <peak KiB> <read s> <lint s> <issues>" of the fastest of `runs` runs, where read
# and lint are the run's own "read" and "process" spans (reading the file into the model;
# everything the linter does with it, report included).
measure() {
  local config=$1 document=$2 best='' best_time='' i seconds memory exit_status issues
  for ((i = 0; i < runs; i++)); do
    exit_status=0
    /usr/bin/time -f '%e %M' -o time.txt "$program" lint --config "$config" --formatter json \
      "$document" >report.json || exit_status=$?
    issues=$(check_report "$exit_status" "$document")
    read -r seconds memory < <(tail -n 1 time.txt)  # a first line may report the exit status
    if [[ -z "$best_time" ]] || awk "BEGIN{exit !($seconds < $best_time)}"; then
      best_time=$seconds
      best="$seconds $memory $(span_seconds read) $(span_seconds process) $issues"
    fi
  done
  echo "$best"
}

printf '%-40s %7s %7s %7s %7s %9s %8s %8s %7s\n' document MB wall_s read_s lint_s lint/read peak_MB \
  mem/size issues
for document in "$data"/real-world/*/*.json "$data"/real-world/*/*.yaml \
  "$data"/examples/v3.0/petstore.yaml; do
  name="$(basename "$(dirname "$document")")/$(basename "$document")"
  formats=$(formats_for "$document")
  write_config lint.json "$(rules_json)" "$formats"
  size=$(stat -c %s "$document")
  result=$(measure lint.json "$document")
  read -r wall memory read_time lint_time issues <<<"$result"
  awk -v name="$name" -v size="$size" -v wall="$wall" -v memory="$memory" -v read="$read_time" \
    -v lint="$lint_time" -v issues="$issues" 'BEGIN {
      printf "%-40s %7.2f %7.2f %7.3f %7.3f %9.2f %8.1f %8.1f %7d\n", name, size / 1048576, wall,
             read, lint, (read > 0 ? lint / read : 0), memory / 1024, memory * 1024 / size, issues
    }'
done
