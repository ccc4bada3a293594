#!/usr/bin/env bash
# Generates one shared document with one client or server target, in a temporary folder of its own;
# the run must exit with status 0.
#
# Usage: generate.sh CORVANE CONFIG GROUP TARGET DOCUMENT
set -euo pipefail

program=$1
config=$2
group=$3
target=$4
document=$5

if [[ ! -f "$document" ]]; then
  echo "test data not found: $document (set CORVANE_TESTDATA)"
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The run writes its trace file into the working folder. Nothing here starts a process the test
# does not need: in a parallel run each process start costs more than a small document's run.
cd "$work"
if ! "$program" generate "$group" "$target" "$document" -c "$config" -o out >generate.log 2>&1; then
  echo "FAILED: generate $group $target $document"
  tail -n 40 generate.log
  exit 1
fi
shopt -s globstar dotglob nullglob
files=0
for file in out/**; do
  [[ -f $file ]] && files=$((files + 1))
done
echo "ok: generate $group $target $document ($files files)"
