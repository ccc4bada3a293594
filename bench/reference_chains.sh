#!/usr/bin/env bash
# Whether every command costs time in proportion to a document whose components form a chain of
# references, each pointing to the next (bench/make_chain_document.py): for each kind of chain and
# each command, the median wall time (to the millisecond) at 1,000, 2,000, 4,000 and 8,000 links, the growth per
# doubling (about 2 when linear) and the growth from 2,000 to 8,000 links (about 4), with lint's
# time on the same documents as the baseline. A run either gives its result (status 0, or 1 with
# findings for lint and diff) or stops at the nesting limit with its one message, marked "stop";
# any other failure or a signal stops the script.
# Usage: bench/reference_chains.sh [RUNS] [PROGRAM]   (default 3 runs, the default build's program)
# Environment: KINDS and COMMANDS, space-separated, to run only some (names as printed).
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$root"
runs=${1:-3}
if ((runs < 3)); then
  echo "at least 3 runs are needed for a median (got $runs)" >&2
  exit 1
fi
program=$(program_path "${2:-}")
require_tools python3

kinds=${KINDS:-schema parameter response body example header items allof anyof oneof props addprops not}
commands=${COMMANDS:-lint format i18n diff html fetch express nestjs spring data}
sizes=(1000 2000 4000 8000)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/spring.yaml" <<'YAML'
commands:
  generate:
    server_spring:
      action_naming: id
      controller_grouping: url
YAML

# The arguments of command $1 on document $2, writing below $work.
arguments_of() {
  case $1 in
    lint) echo "lint $2" ;;
    format) echo "format $2 --output $work/out.json" ;;
    i18n) echo "i18n $2 --output $work/out.json" ;;
    diff) echo "diff $2 $2" ;;
    html) echo "generate doc html $2 -o $work/out" ;;
    fetch) echo "generate client fetch $2 -o $work/out" ;;
    express) echo "generate server express $2 -o $work/out" ;;
    nestjs) echo "generate server nestjs $2 -o $work/out" ;;
    spring) echo "generate server spring $2 -c $work/spring.yaml -o $work/out" ;;
    data) echo "generate data $2 -p /components/schemas/S0 -o $work/out.json" ;;
  esac
}

# Runs command $1 on document $2 once; sets `seconds`, and marks $work/stopped when the run
# stopped at the limit (the caller reads the mark, as the median runs in a subshell).
time_once() {
  rm -rf "$work/out" "$work/out.json"
  local status=0 start end
  start=$(date +%s%N)
  # shellcheck disable=SC2046  # the arguments are split on purpose
  "$program" $(arguments_of "$1" "$2") >"$work/log" 2>&1 || status=$?
  end=$(date +%s%N)
  seconds=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.4f", (e - s) / 1e9 }')
  if ((status == 0)) || { ((status == 1)) && [[ $1 == lint || $1 == diff ]] &&
    ! grep -q "levels deep, references counted\|nests itself too deeply" "$work/log"; }; then
    return
  fi
  if ((status == 1)) && grep -q "levels deep, references counted at (\|nests itself too deeply" "$work/log"; then
    touch "$work/stopped"
    return
  fi
  echo "$1 failed on $2 with status $status:" >&2
  tail -n 5 "$work/log" >&2
  exit 1
}

median_time() {
  : >"$work/times"
  for _ in $(seq "$runs"); do
    time_once "$1" "$2"
    echo "$seconds" >>"$work/times"
  done
  median <"$work/times"
}

echo "median seconds of $runs runs; growth per doubling; growth from 2,000 to 8,000 links"
printf '%-9s %-8s %8s %8s %8s %8s  %-14s %9s %s\n' kind command 1000 2000 4000 8000 \
  per-doubling 8000/2000 note
for kind in $kinds; do
  for size in "${sizes[@]}"; do
    python3 bench/make_chain_document.py "$kind" "$size" "$work/$kind-$size.json"
  done
  for command in $commands; do
    # Sample data is drawn from a schema: chains of other components hold none.
    if [[ $command == data && ! $kind =~ ^(schema|items|allof|anyof|oneof|props|addprops|not)$ ]]; then
      continue
    fi
    times=()
    rm -f "$work/stopped"
    for size in "${sizes[@]}"; do
      times+=("$(median_time "$command" "$work/$kind-$size.json")")
    done
    note=
    [[ -f $work/stopped ]] && note="stops at the limit"
    awk -v k="$kind" -v c="$command" -v n="$note" -v t="${times[*]}" 'BEGIN {
      split(t, s, " ")
      printf "%-9s %-8s %8.3f %8.3f %8.3f %8.3f  %4.1f %4.1f %4.1f %9.1f %s\n", k, c, s[1], s[2], s[3], s[4],
        s[2] / s[1], s[3] / s[2], s[4] / s[3], s[4] / s[2], n
    }'
  done
done
