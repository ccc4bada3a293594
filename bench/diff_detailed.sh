#!/usr/bin/env bash
# `corvane diff --report detailed` of two documents whose component schemas each name the next
# twice, the last one changed (bench/make_shared_schema_document.py allof N): the change is reached
# along 2^N paths, and the report stands for 2^(N+4) - (N+1) changes. For every size and formatter:
# the median wall time, the time to the first byte written (of the run with the median time), the
# bytes written and the peak memory, beside the status report of the same documents (the baseline:
# the comparison alone, as it lists nothing).
# Every run must end as stated, under the default 8 MB stack: exit status 1 (the change is breaking)
# with the first 200,000 changes listed and a closing line (in JSON a last object) that says how
# many more there are, the exact number computed here; the HTML page and the Markdown text list
# none. Past 1,000 links the document is refused with its one located message instead. Anything
# else, a signal above all, stops the script.
# Usage: bench/diff_detailed.sh [RUNS] [PROGRAM]   (default 3 runs, the default build's program)
# Environment: SIZES and FORMATTERS, space-separated, to run only some.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
runs=${1:-3}
require_median_runs "$runs" 3
program=$(program_path "${2:-}")
sizes=${SIZES-16 20 24 40 400 999 4000}
formatters=${FORMATTERS-stylish unix visualstudio json html markdown}
require_tools python3
ulimit -s 8192

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" # every run writes its trace file into the working directory

# The closing message for N links, or nothing when the document is refused.
expected_message() {
  python3 - "$1" <<'PY'
import sys
links = int(sys.argv[1])
if links <= 1000:
    unlisted = 2 ** (links + 4) - (links + 1) - 200000
    most = 2 ** 64 - 1 - 200000
    count = str(unlisted) if unlisted <= most else 'at least %d' % most
    print('200000 changes listed; %s more not listed. The exit status covers them all.' % count)
PY
}

# Whether out.txt is what report $1 in formatter $2 writes with closing message $3, or, when that
# is empty, the refusal.
output_is_right() {
  local report=$1 formatter=$2 message=$3
  if [[ -z $message ]]; then
    grep -q "^b.json: Schema /components/schemas/S1001 is nested more than 1000 levels deep, references counted at (" out.txt
    return
  fi
  if [[ $report == status ]]; then
    grep -q '"status": "breaking"' out.txt
    return
  fi
  case $formatter in
    json)
      python3 - "$message" <<'PY'
import json, sys
changes = json.load(open('out.txt'))
assert len(changes) == 200001 and changes[-1]['message'] == sys.argv[1], changes[-1]
PY
      ;;
    html) grep -q '<title>Detailed report</title>' out.txt ;;
    markdown) [[ ! -s out.txt ]] ;;
    *) [[ $(wc -l <out.txt) -ge 200001 && $(tail -n 1 out.txt) == "$message" ]] ;;
  esac
}

# Runs the diff with report $1 and formatter $2 once and checks its output against message $3;
# prints "<s> <s to first byte> <bytes> <KiB>".
run_once() {
  local measured wall first bytes peak status
  measured=$(python3 "$root/bench/measure_output.py" out.txt "$program" diff --report "$1" \
    --formatter "$2" a.json b.json)
  read -r wall first bytes peak status <<<"$measured"
  if ((status != 1)) || ! output_is_right "$@"; then
    echo "diff --report $1 --formatter $2 at $links links ended with status $status:" >&2
    head -c 500 out.txt >&2
    echo ... >&2
    tail -c 500 out.txt >&2
    exit 1
  fi
  echo "$wall $first $bytes $peak"
}

# The run with the median wall time of `runs` runs.
median_run() {
  for _ in $(seq "$runs"); do run_once "$@"; done | sort -g | sed -n "$(((runs + 1) / 2))p"
}

echo "diff --report detailed of a chain of N schemas that each name the next twice: median of $runs runs"
printf '%6s %-13s %9s %12s %12s %9s   %s\n' links formatter seconds first-byte-s bytes peak-MB \
  "status report: seconds, peak MB"
for links in $sizes; do
  python3 "$root/bench/make_shared_schema_document.py" allof "$links" a.json
  python3 "$root/bench/make_shared_schema_document.py" allof "$links" b.json --changed
  message=$(expected_message "$links")
  baseline=$(median_run status json "$message")
  read -r base_wall _ _ base_peak <<<"$baseline"
  for formatter in $formatters; do
    result=$(median_run detailed "$formatter" "$message")
    read -r wall first bytes peak <<<"$result"
    printf '%6s %-13s %9.3f %12.3f %12s %9.1f   %.3f, %.1f\n' "$links" "$formatter" "$wall" \
      "$first" "$bytes" "$(awk -v k="$peak" 'BEGIN { print k / 1024 }')" "$base_wall" \
      "$(awk -v k="$base_peak" 'BEGIN { print k / 1024 }')"
  done
done
