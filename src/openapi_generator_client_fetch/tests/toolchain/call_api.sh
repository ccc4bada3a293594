#!/usr/bin/env bash
# Generates the clients of requests.yaml and exact_requests.yaml, compiles them with call_api.ts
# under `tsc --strict` and runs the result under node: every function must send the request its
# operation describes and return the reply (parsed when it is JSON). They are compiled to CommonJS
# for a new target and for ES5 (whose helpers for async functions and spreads refer to Object,
# Promise, Symbol, ...), and to ES modules for ES2017 (whose spreads call Object.assign), each run
# on its own.
#
# Usage: call_api.sh CORVANE CACHE_DIR REQUESTS_YAML EXACT_REQUESTS_YAML
#   CACHE_DIR (in the build tree) receives typescript and @types/node once, from npm; when npm is
#   unreachable the test is skipped (exit status 77).
set -euo pipefail

program=$1
cache=$2
document=$3
exact_document=$4
here=$(cd "$(dirname "$0")" && pwd)

source "$here/typescript_toolchain.sh"
install_typescript "$cache" corvane-client-toolchain

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

add_runtime_stand_in "$work"

(cd "$work" && "$program" generate client fetch "$document" -o client)
(cd "$work" && "$program" generate client fetch "$exact_document" -o exact_client)
cp "$here/call_api.ts" "$here/resolve_extensionless.mjs" "$work/"

# run_compiled MODULE TARGET: compiles into dist-MODULE-TARGET and runs the checks there.
run_compiled() {
  local module=$1 target=$2 out=dist-$1-$2
  echo "module $module, target $target"
  (cd "$work" && timeout 300 "$cache/node_modules/.bin/tsc" --strict --target "$target" \
    --module "$module" --lib ES2022,DOM --moduleResolution node --types node \
    --typeRoots "$cache/node_modules/@types" --outDir "$out" call_api.ts)
  if [[ $module == commonjs ]]; then
    (cd "$work" && timeout 60 node "$out/call_api.js")
  else
    echo '{"type": "module"}' >"$work/$out/package.json"
    local hook="data:text/javascript,import { register } from 'node:module';"
    hook+=" import { pathToFileURL } from 'node:url';"
    hook+=" register('./resolve_extensionless.mjs', pathToFileURL('./'));"
    (cd "$work" && timeout 60 node --import "$hook" "$out/call_api.js")
  fi
}

run_compiled commonjs ES2022
run_compiled commonjs ES5
run_compiled es2020 ES2017
