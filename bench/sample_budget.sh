#!/usr/bin/env bash
# What one sample value of `generate data` costs on schemas that make the generator search, in CPU
# seconds (user + system) per value, the median of RUNS, beside the CPU seconds of `lint` of the
# same document (the baseline, in the same run). The documents (bench/make_recursive_document.py):
# - mixed grammars of 1,000 schemas of every kind (choices of K others, merges, negations, required
#   and optional properties, arrays) with K = 4 and K = 8, seeds 1 and 2, from the roots S0 and S1;
# - grammars of only the oneOf, allOf and array kinds (mixedcore), 200 and 400 schemas, seeds 1
#   and 2, from S0;
# - small mixed grammars of 20 and 100 schemas (K = 4) whose draws fail deep down again and again,
#   and the twenty schemas of bench/grammar_of_deep_failures.yaml from S1;
# - a ring of 8,000 choices between the next schema and a text of its own (ringenum), every text
#   checked round the ring;
# - Figma's DocumentNode with -n 1, 3, 10 and 30 (the shared real-world document): each value has
#   a budget of its own, and a later value whose search runs out is drawn the way an earlier one
#   was found;
# - for reference, the largest recursive shapes of bench/reference_chains.sh (2,000 schemas).
# A run ends with a value, or with a located refusal: "No sample value satisfies the schema",
# "Schema nests itself too deeply for a sample value", "Schema is nested more than 1000 levels
# deep, references counted" or "The generated sample is larger than ...",
# each followed by "at (line, column)"; the table names the end. A run past CAP CPU seconds is
# stopped, marked "past CAP s" and not repeated. Any other failure or a signal stops the script.
# Usage: bench/sample_budget.sh [RUNS] [PROGRAM]   (default 3 runs, the default build's program)
# Environment: CAP (CPU seconds a run may take, default 120), CASES (space-separated labels as
# printed, to run only some).
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$root"
runs=${1:-3}
require_median_runs "$runs" 3
program=$(program_path "${2:-}")
cap=${CAP:-120}
require_tools python3 /usr/bin/time
figma=$testdata/openapi/real-world/figma/openapi.yaml
require_document "$figma"
deep_failures=$root/bench/grammar_of_deep_failures.yaml

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# label, document (a file below $work made by make_recursive_document.py: KIND-N[-kK][-sS],
# "figma", or "deep-failures"), root schema, values (-n)
cases=(
  "mixed-k4-s1-S0 mixed-1000-k4-s1 S0 1"
  "mixed-k4-s1-S1 mixed-1000-k4-s1 S1 1"
  "mixed-k4-s2-S0 mixed-1000-k4-s2 S0 1"
  "mixed-k4-s2-S1 mixed-1000-k4-s2 S1 1"
  "mixed-k8-s1-S0 mixed-1000-k8-s1 S0 1"
  "mixed-k8-s1-S1 mixed-1000-k8-s1 S1 1"
  "mixed-k8-s2-S0 mixed-1000-k8-s2 S0 1"
  "mixed-k8-s2-S1 mixed-1000-k8-s2 S1 1"
  "core-200-s1 mixedcore-200-k3-s1 S0 1"
  "core-200-s2 mixedcore-200-k3-s2 S0 1"
  "core-400-s1 mixedcore-400-k3-s1 S0 1"
  "core-400-s2 mixedcore-400-k3-s2 S0 1"
  "mixed20-k4-s8 mixed-20-k4-s8 S0 1"
  "mixed100-k4-s2 mixed-100-k4-s2 S1 1"
  "mixed100-k4-s12 mixed-100-k4-s12 S0 1"
  "deep-failures-S1 deep-failures S1 1"
  "ringenum-8000 ringenum-8000 S0 1"
  "figma-DocumentNode-1 figma DocumentNode 1"
  "figma-DocumentNode-3 figma DocumentNode 3"
  "figma-DocumentNode-10 figma DocumentNode 10"
  "figma-DocumentNode-30 figma DocumentNode 30"
  "grammar-2000 grammar-2000 S0 1"
  "grammarany-2000 grammarany-2000 S0 1"
  "ring31-2000 ring31-2000 S0 1"
  "fan-2000 fan-2000 S0 1"
  "entity-2000 entity-2000 S0 1"
)

# The path of document $1, written on first use.
document_path() {
  if [[ $1 == figma ]]; then
    echo "$figma"
    return
  fi
  if [[ $1 == deep-failures ]]; then
    echo "$deep_failures"
    return
  fi
  local path=$work/$1.json kind size rest options=()
  if [[ ! -f $path ]]; then
    IFS=- read -r kind size rest <<<"$1"
    [[ $rest =~ k([0-9]+) ]] && options+=(--width "${BASH_REMATCH[1]}")
    [[ $rest =~ s([0-9]+) ]] && options+=(--seed "${BASH_REMATCH[1]}")
    python3 bench/make_recursive_document.py "$kind" "$size" "$path" "${options[@]}"
  fi
  echo "$path"
}

# How the log $1 of a run that exited 1 ends: the located refusal's message, or nothing.
refusal_of() {
  grep -o "No sample value satisfies the schema at (\|nests itself too deeply for a sample value at (\|is nested more than [0-9]* levels deep, references counted at (\|The generated sample is larger than [0-9]* [a-z]* at (" "$1" |
    head -n 1 | sed 's/ at ($//'
}

# Runs the arguments $2... once under the CPU cap; sets `status` and `seconds` (CPU, user +
# system). $1 names the run in messages.
run_capped() {
  local name=$1
  shift
  status=0
  # The wall limit only guards against a run that waits instead of computing.
  (ulimit -t "$cap" && timeout $((4 * cap)) /usr/bin/time -f '%U %S' -o "$work/usage" \
    "$program" "$@" >"$work/log" 2>&1) || status=$?
  # The last line: a run that ends otherwise than with 0 has a line about it first.
  seconds=$(tail -n 1 "$work/usage" | awk '{ printf "%.3f", $1 + $2 }')
  if ((status == 124)); then
    echo "$name waited past $((4 * cap)) s of wall time" >&2
    exit 1
  fi
}

# Whether the last run was stopped by the CPU cap (SIGXCPU, or SIGKILL at the hard limit).
past_cap() {
  ((status == 128 + 24 || status == 128 + 9)) ||
    grep -q "Command terminated by signal \(24\|9\)$" "$work/usage"
}

# Times case $1 (document $2, root $3, -n $4); sets `per_value` (the median CPU seconds per value),
# `lint` (lint's median CPU seconds) and `end` (how the runs ended).
time_case() {
  local document root=/components/schemas/$3 values=$4 refusal
  end=""
  document=$(document_path "$2")
  : >"$work/data"
  : >"$work/lint"
  for _ in $(seq "$runs"); do
    run_capped "lint of $1" lint "$document"
    if ((status > 1)); then
      echo "lint of $1 failed with status $status:" >&2
      tail -n 5 "$work/log" >&2
      exit 1
    fi
    echo "$seconds" >>"$work/lint"
    rm -f "$work/out.json"
    run_capped "$1" generate data "$document" -p "$root" -n "$values" -o "$work/out.json"
    if past_cap; then
      end="past $cap s"
      echo "$seconds" >>"$work/data"
      break
    elif ((status == 0)) && [[ -s $work/out.json ]]; then
      end=value
    elif ((status == 1)) && refusal=$(refusal_of "$work/log") && [[ -n $refusal ]]; then
      end="refused: $refusal"
    else
      echo "$1 failed with status $status:" >&2
      tail -n 5 "$work/log" >&2
      exit 1
    fi
    echo "$seconds" >>"$work/data"
  done
  per_value=$(median <"$work/data" | awk -v n="$values" '{ printf "%.3f", $1 / n }')
  # A stopped run cost at least the cap.
  [[ $end == past* ]] && per_value=">$(awk -v c="$cap" -v n="$values" 'BEGIN { printf "%.1f", c / n }')"
  lint=$(median <"$work/lint")
}

selected=${CASES:-}
echo "CPU seconds per value of generate data, median of $runs runs (a run past $cap s is not" \
  "repeated); lint of the same document as the baseline"
printf '%-20s %-20s %-13s %3s %10s %9s %8s  %s\n' case document root n data/value lint ratio end
for entry in "${cases[@]}"; do
  read -r label document root values <<<"$entry"
  if [[ -n $selected && " $selected " != *" $label "* ]]; then
    continue
  fi
  time_case "$label" "$document" "$root" "$values"
  awk -v c="$label" -v d="$document" -v r="$root" -v n="$values" -v p="$per_value" -v l="$lint" \
    -v e="$end" 'BEGIN {
    bound = substr(p, 1, 1) == ">"
    ratio = l > 0 ? sprintf("%s%.1f", bound ? ">" : "", substr(p, bound + 1) / l) : "-"
    printf "%-20s %-20s %-13s %3d %10s %9.3f %8s  %s\n", c, d, r, n, p, l, ratio, e
  }'
done
