#!/usr/bin/env bash
# Generates the client of requests.yaml, compiles it with call_api.ts under `tsc --strict` and runs
# the result under node: every function must send the request its operation describes and return
# the reply (parsed when it is JSON).
#
# Usage: call_api.sh CORVANE CACHE_DIR REQUESTS_YAML
#   CACHE_DIR (in the build tree) receives typescript and @types/node once, from npm; when npm is
#   unreachable the test is skipped (exit status 77).
set -euo pipefail

program=$1
cache=$2
document=$3
here=$(cd "$(dirname "$0")" && pwd)

source "$here/typescript_toolchain.sh"
install_typescript "$cache" corvane-client-toolchain

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

add_runtime_stand_in "$work"

(cd "$work" && "$program" generate client fetch "$document" -o client)
cp "$here/call_api.ts" "$work/call_api.ts"
(cd "$work" && timeout 300 "$cache/node_modules/.bin/tsc" --strict --target ES2022 --module commonjs \
  --lib ES2022,DOM --moduleResolution node --types node --typeRoots "$cache/node_modules/@types" \
  --outDir dist call_api.ts)
(cd "$work" && timeout 60 node dist/call_api.js)
