#!/usr/bin/env bash
# Generates one shared document with each of the given client or server targets ("client fetch",
# ...), each in a folder of its own inside one temporary folder; every run must exit with status 0.
# All targets run even when one fails, and each is reported.
#
# Usage: generate.sh CORVANE CONFIG DOCUMENT TARGET...
set -euo pipefail

program=$1
config=$2
document=$3
shift 3

if [[ ! -f "$document" ]]; then
  echo "test data not found: $document (set CORVANE_TESTDATA)"
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The runs write their trace files into the working folder. Nothing here starts a process the test
# does not need: in a parallel run each process start costs more than a small document's run.
cd "$work"
shopt -s globstar dotglob nullglob
failed=0
for target in "$@"; do
  read -r group kind <<<"$target"
  out="out-$group-$kind"
  if ! "$program" generate "$group" "$kind" "$document" -c "$config" -o "$out" >"$out.log" 2>&1; then
    echo "FAILED: generate $target $document"
    tail -n 40 "$out.log"
    failed=1
    continue
  fi
  files=0
  for file in "$out"/**; do
    [[ -f $file ]] && files=$((files + 1))
  done
  echo "ok: generate $target $document ($files files)"
done
exit "$failed"
