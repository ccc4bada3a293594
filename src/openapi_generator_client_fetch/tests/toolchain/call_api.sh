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
readonly SKIP=77

if [[ ! -x "$cache/node_modules/.bin/tsc" || ! -d "$cache/node_modules/@types/node" ]]; then
  if ! command -v npm >/dev/null || ! timeout 60 npm ping >/dev/null 2>&1; then
    echo "skipped: npm is not installed or its registry is unreachable"
    exit $SKIP
  fi
  mkdir -p "$cache"
  printf '{"name": "corvane-client-toolchain", "private": true}\n' >"$cache/package.json"
  (cd "$cache" && timeout 600 npm install --no-audit --no-fund --loglevel=error \
    "typescript@^5.3.3" "@types/node@20")
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The client's run-time package, of which it only imports a type.
package=$work/node_modules/@quintara/wrendle-core
mkdir -p "$package"
printf '{"name": "@quintara/wrendle-core", "version": "0.0.0", "types": "index.d.ts"}\n' \
  >"$package/package.json"
cat >"$package/index.d.ts" <<'TS'
export type JSONValue = string | number | boolean | null | JSONValue[] | { [key: string]: JSONValue };
TS

(cd "$work" && "$program" generate client fetch "$document" -o client)
cp "$here/call_api.ts" "$work/call_api.ts"
(cd "$work" && timeout 300 "$cache/node_modules/.bin/tsc" --strict --target ES2022 --module commonjs \
  --lib ES2022,DOM --moduleResolution node --types node --typeRoots "$cache/node_modules/@types" \
  --outDir dist call_api.ts)
(cd "$work" && timeout 60 node dist/call_api.js)
