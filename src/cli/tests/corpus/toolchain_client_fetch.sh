#!/usr/bin/env bash
# Generates the fetch client of every document given, compiles them all in one run of
# `tsc --strict` (every client's modules as roots) and runs each under node: every function is
# called once through a recording fetcher and its request checked against its operation in the
# document (check_client_calls.js).
#
# Usage: toolchain_client_fetch.sh CORVANE CONFIG CACHE_DIR DOCUMENT...
#   CACHE_DIR receives typescript and @types/node once, from npm; when npm is unreachable the test
#   is skipped (exit status 77).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=$1
config=$2
cache=$3
shift 3

source "$here/../../../openapi_generator_client_fetch/tests/toolchain/typescript_toolchain.sh"
install_typescript "$cache" corvane-corpus-clients

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
add_runtime_stand_in "$work"

failures=0
roots=()
generated=()
number=0
for document in "$@"; do
  number=$((number + 1))
  folder=$work/client-$number
  mkdir -p "$folder"
  if (cd "$folder" && "$program" generate client fetch "$document" -c "$config" -o client \
    >generate.log 2>&1); then
    echo "client-$number: $document"
    roots+=("$folder"/client/src/*.ts)
    generated+=("$number")
  else
    echo "FAILED to generate: $document"
    tail -n 20 "$folder/generate.log"
    failures=$((failures + 1))
  fi
done
# The compiled modules go to dist/client-N/client/src/.
if ! (cd "$work" && NODE_OPTIONS=--max-old-space-size=8192 timeout 1500 \
  "$cache/node_modules/.bin/tsc" --strict --target ES2020 --module commonjs --lib ES2020,DOM \
  --moduleResolution node --types node --typeRoots "$cache/node_modules/@types" \
  --rootDir "$work" --outDir "$work/dist" "${roots[@]}"); then
  echo "FAILED: tsc --strict"
  failures=$((failures + 1))
else
  documents=("$@")
  for number in "${generated[@]}"; do
    echo "calls of client-$number: ${documents[number - 1]}"
    if ! timeout 300 node "$here/check_client_calls.js" "${documents[number - 1]}" \
      "$work/dist/client-$number/client/src"; then
      failures=$((failures + 1))
    fi
  done
fi
echo "$# clients, $failures failures"
[[ $failures -eq 0 ]]
