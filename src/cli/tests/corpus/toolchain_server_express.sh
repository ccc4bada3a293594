#!/usr/bin/env bash
# Generates the Express server of every document given, builds it with its own tsconfig.json
# (against one shared install of the packages its package.json names), starts it on a free
# loopback port and asks it for one route of each module (check_routes.js), then stops it.
#
# Usage: toolchain_server_express.sh CORVANE CONFIG CACHE_DIR DOCUMENT...
#   CACHE_DIR receives the packages once, from npm; when npm is unreachable the test is skipped
#   (exit status 77).
set -euo pipefail

program=$1
config=$2
cache=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
readonly SKIP=77

work=$(mktemp -d)
server_pid=
cleanup() {
  if [[ -n "$server_pid" ]]; then kill -KILL "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

source "$here/../../../openapi_generator_server_express/tests/server_support.sh"

# The packages of the generated package.json, installed once.
install_packages() {
  local template=$1
  if [[ -x "$cache/node_modules/.bin/tsc" && -d "$cache/node_modules/express" ]]; then return; fi
  if ! command -v npm >/dev/null || ! command -v node >/dev/null ||
    ! timeout 60 npm ping >/dev/null 2>&1; then
    echo "skipped: npm is not installed or its registry is unreachable"
    exit $SKIP
  fi
  mkdir -p "$cache"
  cp "$template" "$cache/package.json"
  (cd "$cache" && timeout 900 npm install --no-audit --no-fund --loglevel=error)
}

# serve PROJECT: starts the built server, checks its routes, stops it with SIGTERM.
serve() {
  local project=$1 port log status=0
  port=$(free_port)
  log=$project/server.log
  (cd "$project" && PORT=$port exec node --require "$loopback_hook" dist/server.js) >"$log" 2>&1 &
  server_pid=$!
  for ((i = 0; i < 300; i++)); do
    if grep -qF "Server is running on port $port" "$log"; then break; fi
    if ! kill -0 "$server_pid" 2>/dev/null; then break; fi
    sleep 0.1
  done
  if ! grep -qF "Server is running on port $port" "$log"; then
    echo "the server did not start:"
    head -n 20 "$log"
    status=1
  elif ! timeout 300 node "$here/check_routes.js" "$port" "$project"; then
    status=1
  fi
  kill -TERM "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
  server_pid=
  return $status
}

failures=0
number=0
for document in "$@"; do
  number=$((number + 1))
  folder=$work/server-$number
  mkdir -p "$folder"
  if ! (cd "$folder" && "$program" generate server express "$document" -c "$config" -o project \
    >generate.log 2>&1); then
    echo "FAILED to generate: $document"
    tail -n 20 "$folder/generate.log"
    failures=$((failures + 1))
    continue
  fi
  install_packages "$folder/project/package.json"
  ln -s "$cache/node_modules" "$folder/project/node_modules"
  if ! (cd "$folder/project" && NODE_OPTIONS=--max-old-space-size=4096 timeout 600 \
    "$cache/node_modules/.bin/tsc" >"$folder/tsc.log" 2>&1); then
    echo "FAILED: tsc on $document"
    head -n 40 "$folder/tsc.log"
    failures=$((failures + 1))
  elif serve "$folder/project"; then
    echo "ok: $document"
  else
    echo "FAILED: serving $document"
    failures=$((failures + 1))
  fi
  rm -rf "$folder"
done
echo "$# servers, $failures failures"
[[ $failures -eq 0 ]]
