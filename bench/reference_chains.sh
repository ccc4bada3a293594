#!/usr/bin/env bash
# Whether every command costs time in proportion to the schemas of a document, not to the paths
# through them. Three tables, each with the median wall time (to the millisecond) of every kind and
# command at four sizes, the growth per doubling (about 2 when linear) and the growth from the
# second size to the fourth (about 4), with lint's time on the same documents as the baseline:
# - chains: components that each refer to the next once (bench/make_chain_document.py), at 1,000,
#   2,000, 4,000 and 8,000 links, every command;
# - shared schemas: component schemas that each refer to the next two or three times, 2^n paths
#   through n schemas (bench/make_shared_schema_document.py), at 100, 200, 400 and 800 links, for
#   diff (against the document whose last schema is changed), i18n, sample data and the site.
# - recursive shapes: schemas that reach themselves or whose samples grow with their width
#   (bench/make_recursive_document.py): rings of `oneOf: [next]`, of `oneOf: [next, string]` and
#   (OpenAPI 3.1) of a reference beside properties, random grammars of `oneOf` and `anyOf`, fans of
#   ten optional properties to the next schema, entities that link each other the way a large
#   directory description does, and random grammars that mix choices, merges, negations, objects
#   and arrays (mixed; mixedcore: only `oneOf`, `allOf` and arrays), at 250, 500, 1,000 and 2,000
#   schemas (links, or entities), for sample data and the site, with diff (against the document
#   whose last schema is changed where there is one) and lint as baselines.
# A run either gives its result (status 0, or 1 with findings for lint and diff; for sample data,
# also 1 with "No sample value satisfies the schema" or "The generated sample is larger than ...")
# or stops at the nesting limit with its one message, marked "stops at the limit"; any other
# failure or a signal stops the script.
# Usage: bench/reference_chains.sh [RUNS] [PROGRAM]   (default 3 runs, the default build's program)
# Environment: KINDS, COMMANDS, SHARED_KINDS, SHARED_COMMANDS, RECURSIVE_KINDS and
# RECURSIVE_COMMANDS, space-separated, to run only some (names as printed; an empty value leaves out
# that table).
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$root"
runs=${1:-3}
require_median_runs "$runs" 3
program=$(program_path "${2:-}")
require_tools python3

kinds=${KINDS-schema parameter response body example header items allof anyof oneof props addprops not sibling}
commands=${COMMANDS-lint format i18n diff html fetch express nestjs spring data}
shared_kinds=${SHARED_KINDS-allof anyof oneof itemsany allanyone allofobj refprops refdesc}
shared_commands=${SHARED_COMMANDS-lint diff i18n html data}
recursive_kinds=${RECURSIVE_KINDS-ring ringstr ring31 grammar grammarany fan entity mixed mixedcore}
recursive_commands=${RECURSIVE_COMMANDS-lint diff html data}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/spring.yaml" <<'YAML'
commands:
  generate:
    server_spring:
      action_naming: id
      controller_grouping: url
YAML

# What diff compares document $1 with: its revision whose last schema is changed where there is
# one (the shared-schema documents), else the document itself.
revision_of() {
  local changed=${1%.json}-changed.json
  if [[ -f $changed ]]; then echo "$changed"; else echo "$1"; fi
}

# The arguments of command $1 on document $2, writing below $work.
arguments_of() {
  case $1 in
    lint) echo "lint $2" ;;
    format) echo "format $2 --output $work/out.json" ;;
    i18n) echo "i18n $2 --output $work/out.json" ;;
    diff) echo "diff $2 $(revision_of "$2")" ;;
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
    ! stopped_at_nesting_limit "$work/log"; } ||
    { ((status == 1)) && [[ $1 == data ]] &&
      grep -q "No sample value satisfies the schema at (\|The generated sample is larger than" \
        "$work/log"; }; then
    return
  fi
  mark_stop_or_fail "$status" "$work/log" "$work/stopped" "$1 on $2"
}

median_time() {
  : >"$work/times"
  for _ in $(seq "$runs"); do
    time_once "$1" "$2"
    echo "$seconds" >>"$work/times"
  done
  median <"$work/times"
}

# Times every command of $3 on every kind of $2 at the sizes $4..., the documents written by
# `make_documents KIND SIZE` into $work/KIND-SIZE.json; $1 names the table.
time_table() {
  local table=$1 kind_list=$2 command_list=$3 kind command size note times
  shift 3
  local sizes=("$@")
  echo "$table: median seconds of $runs runs; growth per doubling; growth from ${sizes[1]} to ${sizes[3]}"
  printf '%-9s %-8s %8s %8s %8s %8s  %-14s %9s %s\n' kind command "${sizes[@]}" \
    per-doubling "${sizes[3]}/${sizes[1]}" note
  for kind in $kind_list; do
    for size in "${sizes[@]}"; do
      make_documents "$kind" "$size"
    done
    for command in $command_list; do
      # Sample data is drawn from a schema: chains of other components hold none.
      if [[ $command == data && $kind =~ ^(parameter|response|body|example|header)$ ]]; then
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
}

make_chain() {
  python3 bench/make_chain_document.py "$1" "$2" "$work/$1-$2.json"
}

make_shared() {
  python3 bench/make_shared_schema_document.py "$1" "$2" "$work/$1-$2.json"
  python3 bench/make_shared_schema_document.py "$1" "$2" "$work/$1-$2-changed.json" --changed
}

# The shapes whose last schema ends a chain have a changed revision; rings and grammars, none.
make_recursive() {
  python3 bench/make_recursive_document.py "$1" "$2" "$work/$1-$2.json"
  if [[ $1 =~ ^(fan|anyofcycle)$ ]]; then
    python3 bench/make_recursive_document.py "$1" "$2" "$work/$1-$2-changed.json" --changed
  fi
}

if [[ -n $kinds && -n $commands ]]; then
  make_documents() { make_chain "$@"; }
  time_table chains "$kinds" "$commands" 1000 2000 4000 8000
fi
if [[ -n $shared_kinds && -n $shared_commands ]]; then
  make_documents() { make_shared "$@"; }
  time_table "shared schemas" "$shared_kinds" "$shared_commands" 100 200 400 800
fi
if [[ -n $recursive_kinds && -n $recursive_commands ]]; then
  make_documents() { make_recursive "$@"; }
  time_table "recursive shapes" "$recursive_kinds" "$recursive_commands" 250 500 1000 2000
fi
