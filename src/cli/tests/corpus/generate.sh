#!/usr/bin/env bash
# Generates one shared document with each of the given targets ("client fetch", ...), each in a
# folder of its own inside one temporary folder; every run must exit with status 0 and write no
# two paths that are equal ignoring letter case (one would replace the other on the default disks
# of two common desktop systems) and no file or folder named as a device (CON, PRN, AUX, NUL,
# COM1-9, LPT1-9, with or without an extension), which those systems cannot hold. A target may
# name a layout of the documentation site after it ("doc html separate": a page per operation and
# per resource). All targets run even when one fails, and each is reported.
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
# The configuration's last key is "generate", so the site's settings can follow it.
separate_config=$work/separate.yaml
cp "$config" "$separate_config"
printf '    doc_html:\n      operations: separate\n      resources: separate\n' >>"$separate_config"

# Prints every path below the folder that equals an earlier one ignoring case, beside that one,
# and every file or folder named as a device.
unportable_paths() {
  (cd "$1" && find . -mindepth 1) | LC_ALL=C awk '
    { key = tolower($0); if (key in seen) print seen[key] " and " $0 " are equal ignoring case"; else seen[key] = $0 }
    { name = tolower($0); sub(/.*\//, "", name); sub(/\..*/, "", name) }
    name ~ /^(con|prn|aux|nul|com[1-9]|lpt[1-9])$/ { print $0 " is named as a device" }'
}

shopt -s globstar dotglob nullglob
failed=0
for target in "$@"; do
  read -r group kind layout <<<"$target"
  out="out-$group-$kind${layout:+-$layout}"
  run_config=$config
  [[ $layout == separate ]] && run_config=$separate_config
  if ! "$program" generate "$group" "$kind" "$document" -c "$run_config" -o "$out" >"$out.log" 2>&1; then
    echo "FAILED: generate $target $document"
    tail -n 40 "$out.log"
    failed=1
    continue
  fi
  files=0
  for file in "$out"/**; do
    [[ -f $file ]] && files=$((files + 1))
  done
  unportable=''
  [[ -d $out ]] && unportable=$(unportable_paths "$out")
  if [[ -n $unportable ]]; then
    echo "FAILED: generate $target $document wrote paths that not every disk can hold:"
    head -n 20 <<<"$unportable"
    failed=1
    continue
  fi
  echo "ok: generate $target $document ($files files)"
done
exit "$failed"
