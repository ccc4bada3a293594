#!/usr/bin/env bash
# Generates the fetch client of every document given and compiles them all in one run of
# `tsc --strict` (every client's modules as roots).
#
# Usage: toolchain_client_fetch.sh CORVANE CONFIG CACHE_DIR DOCUMENT...
#   CACHE_DIR receives typescript and @types/node once, from npm; when npm is unreachable the test
#   is skipped (exit status 77).
set -euo pipefail

program=$1
config=$2
cache=$3
shift 3
readonly SKIP=77

if [[ ! -x "$cache/node_modules/.bin/tsc" || ! -d "$cache/node_modules/@types/node" ]]; then
  if ! command -v npm >/dev/null || ! timeout 60 npm ping >/dev/null 2>&1; then
    echo "skipped: npm is not installed or its registry is unreachable"
    exit $SKIP
  fi
  mkdir -p "$cache"
  printf '{"name": "corvane-corpus-clients", "private": true}\n' >"$cache/package.json"
  (cd "$cache" && timeout 600 npm install --no-audit --no-fund --loglevel=error \
    "typescript@^5.3.3" "@types/node@20")
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The clients' run-time package, of which they only import a type; found from every client folder.
package=$work/node_modules/@quintara/wrendle-core
mkdir -p "$package"
printf '{"name": "@quintara/wrendle-core", "version": "0.0.0", "types": "index.d.ts"}\n' \
  >"$package/package.json"
cat >"$package/index.d.ts" <<'TS'
export type JSONValue = string | number | boolean | null | JSONValue[] | { [key: string]: JSONValue };
TS

failures=0
roots=()
number=0
for document in "$@"; do
  number=$((number + 1))
  folder=$work/client-$number
  mkdir -p "$folder"
  if (cd "$folder" && "$program" generate client fetch "$document" -c "$config" -o client \
    >generate.log 2>&1); then
    echo "client-$number: $document"
    roots+=("$folder"/client/src/*.ts)
  else
    echo "FAILED to generate: $document"
    tail -n 20 "$folder/generate.log"
    failures=$((failures + 1))
  fi
done
if ! (cd "$work" && NODE_OPTIONS=--max-old-space-size=8192 timeout 1500 \
  "$cache/node_modules/.bin/tsc" --strict --noEmit --target ES2020 --lib ES2020,DOM \
  --moduleResolution node --types node --typeRoots "$cache/node_modules/@types" "${roots[@]}"); then
  echo "FAILED: tsc --strict"
  failures=$((failures + 1))
fi
echo "$# clients, $failures failures"
[[ $failures -eq 0 ]]
