#!/usr/bin/env bash
# Whether diff costs time and memory in proportion to the components when they refer to each other
# over and over, on a cycle or not (bench/make_recursive_document.py: anyofcycle, callbacks,
# headers, pathitems, responses). For every shape and case, the median wall time (to 10 ms, the
# resolution of /usr/bin/time) of diff --report status (changelog for the changelog case) at five
# sizes (16, 24, 40, 400 and 4,000 links), the growth per doubling from the fourth size to the
# fifth ((t5 / t4) ^ (1 / log2 (n5 / n4)), about 2 when linear; timer noise dominates below some
# 50 ms) and the largest peak memory of the runs at the fifth size, with lint's time on the changed
# documents as the baseline. The cases:
# - same: the document against itself;
# - changed: against the document whose last link is changed;
# - added: a document without the shape against one with it; removed: the other way round;
# - changelog: the changed case with diff --report changelog, whose entries the changes reach
#   along every path.
# A run either gives its result (status 0, or 1 with findings) or stops at the nesting limit with
# its one located message, marked "stops at the limit"; any other failure or a signal stops the
# script.
# Usage: bench/diff_recursive.sh [RUNS] [PROGRAM]   (default 3 runs, the default build's program)
# Environment: SHAPES and CASES, space-separated, to run only some; SIZES, five sizes instead.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$root"
runs=${1:-3}
require_median_runs "$runs" 3
program=$(program_path "${2:-}")
require_tools python3
[[ -x /usr/bin/time ]] || {
  echo "/usr/bin/time not found (apt-get install time)" >&2
  exit 1
}

shapes=${SHAPES-anyofcycle callbacks headers pathitems responses}
cases=${CASES-same changed added removed changelog}
read -r -a sizes <<<"${SIZES-16 24 40 400 4000}"
if ((${#sizes[@]} != 5)); then
  echo "SIZES takes five sizes (got ${#sizes[@]})" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A document of OpenAPI version $1 whose one operation only answers, written to $2.
write_document_without() {
  python3 - "$1" "$2" <<'PYTHON'
import json, sys
operation = {'operationId': 'postA', 'tags': ['a'], 'responses': {'200': {'description': 'ok'}}}
document = {'openapi': sys.argv[1], 'info': {'title': 'recursive', 'version': '1'},
            'tags': [{'name': 'a'}], 'paths': {'/a': {'post': operation}}}
with open(sys.argv[2], 'w') as file:
    json.dump(document, file)
PYTHON
}
write_document_without 3.0.3 "$work/none-3.0.json"
write_document_without 3.1.0 "$work/none-3.1.json"

# The two documents that case $1 compares for shape $2 at $3 links.
documents_of() {
  local base=$work/$2-$3.json none=$work/none-3.0.json
  [[ $2 == pathitems ]] && none=$work/none-3.1.json
  case $1 in
    same) echo "$base $base" ;;
    changed | changelog) echo "$base $work/$2-$3-changed.json" ;;
    added) echo "$none $base" ;;
    removed) echo "$base $none" ;;
  esac
}

# Runs diff (or lint, for case "lint") once on case $1 of shape $2 at $3 links; sets `seconds` and
# `kilobytes`, and marks $work/stopped when the run stopped at the limit (the caller reads the
# mark, as the median runs in a subshell).
time_once() {
  local status=0 arguments
  local report=status
  [[ $1 == changelog ]] && report=changelog
  if [[ $1 == lint ]]; then
    arguments="lint $work/$2-$3-changed.json"
  else
    arguments="diff $(documents_of "$1" "$2" "$3") --report $report"
  fi
  # shellcheck disable=SC2086  # the arguments are split on purpose
  /usr/bin/time -f '%e %M' -o "$work/usage" "$program" $arguments >"$work/log" 2>&1 || status=$?
  # The last line: a run that exits non-zero has a line about it first.
  read -r seconds kilobytes < <(tail -n 1 "$work/usage")
  if ((status == 0 || status == 1)) && ! stopped_at_nesting_limit "$work/log"; then
    return
  fi
  mark_stop_or_fail "$status" "$work/log" "$work/stopped" "$1 of $2 at $3 links"
}

# The median seconds of case $1 of shape $2 at $3 links, and the largest peak memory.
median_run() {
  : >"$work/times"
  local most=0
  for _ in $(seq "$runs"); do
    time_once "$1" "$2" "$3"
    echo "$seconds" >>"$work/times"
    ((kilobytes > most)) && most=$kilobytes
  done
  echo "$(median <"$work/times") $most"
}

echo "median seconds of $runs runs of diff (lint: the baseline); growth per" \
  "doubling from ${sizes[3]} to ${sizes[4]} links; peak KB at ${sizes[4]}"
printf '%-10s %-9s %7s %7s %7s %7s %7s  %8s %9s %s\n' shape case "${sizes[@]}" per-2x peak-KB note
for shape in $shapes; do
  for size in "${sizes[@]}"; do
    python3 bench/make_recursive_document.py "$shape" "$size" "$work/$shape-$size.json"
    python3 bench/make_recursive_document.py "$shape" "$size" "$work/$shape-$size-changed.json" \
      --changed
  done
  for case_name in lint $cases; do
    times=()
    rm -f "$work/stopped"
    for size in "${sizes[@]}"; do
      result=$(median_run "$case_name" "$shape" "$size")
      read -r seconds kilobytes <<<"$result"
      times+=("$seconds")
    done
    note=
    [[ -f $work/stopped ]] && note="stops at the limit"
    awk -v shape="$shape" -v c="$case_name" -v t="${times[*]}" -v kb="$kilobytes" -v n="$note" \
      -v from="${sizes[3]}" -v to="${sizes[4]}" 'BEGIN {
      split(t, s, " ")
      growth = s[4] > 0 ? exp(log(s[5] / s[4]) / (log(to / from) / log(2))) : 0
      printf "%-10s %-9s %7.3f %7.3f %7.3f %7.3f %7.3f  %8.2f %9d %s\n", shape, c, s[1], s[2], s[3],
        s[4], s[5], growth, kb, n
    }'
  done
done
