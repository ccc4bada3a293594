#!/usr/bin/env bash
# Runs the route check of the corpus over routes.yaml (routes a request matcher can confuse) and
# case_twins.yaml: every operation must reach its own generated handler, its variables bound by
# name. Then shows that the check refuses misrouted/: a literal route taking a templated one's
# requests, swapped variables, an unbound variable and an operation no handler states.
#
# Usage: check_routes.sh CORVANE CORPUS_SCRIPT
# Exits with 77 (skipped) when the Java toolchain or a Spring package is missing.
set -euo pipefail

program=$1
corpus_script=$2
here=$(cd "$(dirname "$0")" && pwd)

source "$here/javac_classpath.sh"
require_jars "${runtime_jars[@]}" "${web_jars[@]}"
runtime=$(IFS=:; echo "${runtime_jars[*]}:${web_jars[*]}")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The generation writes its trace file into the working directory.
(cd "$work" && "$corpus_script" "$program" "$here/examples.yaml" "$here/stubs" \
  "$here/routes.yaml" "$here/case_twins.yaml")

javac --release 17 -parameters -encoding UTF-8 -d "$work/misrouted" -cp "$classpath:$runtime" \
  "$here/CheckRoutes.java" "$here/misrouted/MisroutedController.java"
status=0
java -cp "$work/misrouted:$classpath:$runtime" CheckRoutes "$here/misrouted/operations.tsv" \
  misrouted >"$work/misrouted.log" 2>/dev/null || status=$?
cat "$work/misrouted.log"
expected=(
  'GET /pets/{petId} (as /pets/Zq0x): expected misrouted.MisroutedController#getPet[1 args], reached misrouted.MisroutedController#getLiteralPet[0 args]'
  'GET /rooms/{roomId}/doors/{doorId}: parameter roomId of misrouted.MisroutedController#getDoor[2 args] got Zq1x (variable doorId)'
  'GET /rooms/{roomId}/doors/{doorId}: parameter doorId of misrouted.MisroutedController#getDoor[2 args] got Zq0x (variable roomId)'
  'GET /rooms/{roomId}: variable {roomId} reaches no parameter of misrouted.MisroutedController#getRoom[0 args]'
  'GET /rooms: 0 handlers state this route'
  '4 operations checked, 5 faults, 0 shadowed by overlapping routes'
)
[[ $status -eq 1 ]] || { echo "FAILED: the check of misrouted/ exited with $status, not 1"; exit 1; }
for line in "${expected[@]}"; do
  grep -qxF "$line" "$work/misrouted.log" || { echo "FAILED: the check did not say: $line"; exit 1; }
done
echo "ok: the check refused every misrouted handler"
