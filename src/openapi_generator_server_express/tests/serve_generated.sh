#!/usr/bin/env bash
# Builds generated Express servers with the TypeScript compiler against the packages their
# package.json names, with express at the lowest release its range admits, starts each on a free
# loopback port and asks it for its routes: the fixtures of this module (routes whose text means
# something to the router, routes of two modules that one request can match) and the Figma
# document of the shared test data. Every reply is bounded in time, so a server that never starts
# fails the test instead of hanging it.
#
# Usage: serve_generated.sh CORVANE CACHE_DIR TESTDATA_DIR PETSTORE HOSTILE OVERLAP
#   TESTDATA_DIR gives way to $CORVANE_TESTDATA when that is set.
#   CACHE_DIR (in the build tree) receives the packages once, from npm. When npm is unreachable the
#   test is skipped (exit status 77), as it is without the shared test data, like the other tests
#   that read it. Each project is generated, built and served in a folder of its own.
set -euo pipefail

program=$1
cache=$2
data=${CORVANE_TESTDATA:-$3}/openapi
petstore=$4
hostile=$5
overlap=$6
readonly SKIP=77

figma=$data/real-world/figma/openapi.yaml
if [[ ! -f "$figma" ]]; then
  echo "skipped: test data not found: $figma (set CORVANE_TESTDATA)"
  exit $SKIP
fi
if ! command -v npm >/dev/null || ! command -v node >/dev/null ||
  ! timeout 60 npm ping >/dev/null 2>&1; then
  echo "skipped: npm is not installed or its registry is unreachable"
  exit $SKIP
fi

work=$(mktemp -d)
server_pid=
cleanup() {
  if [[ -n "$server_pid" ]]; then kill -KILL "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/server_support.sh"

# install_packages PACKAGE_JSON: installs the packages a generated package.json names, express at
# the lowest release its range admits, once into $cache/packages.
install_packages() {
  local packages=$cache/packages wanted
  wanted=$(node -e '
    const project = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
    project.dependencies.express = project.dependencies.express.replace(/^\^/, "");
    console.log(JSON.stringify(project, null, 2));' "$1")
  if [[ -f "$packages/installed.json" && "$(cat "$packages/installed.json")" == "$wanted" ]]; then
    return
  fi
  rm -rf "$packages"
  mkdir -p "$packages"
  printf '%s\n' "$wanted" >"$packages/package.json"
  (cd "$packages" && timeout 900 npm install --cache "$cache/npm" --no-audit --no-fund \
    --loglevel=error) || return 1
  cp "$packages/package.json" "$packages/installed.json"
}

# build FOLDER: compiles the project into FOLDER/dist against the installed packages.
build() {
  install_packages "$1/package.json" || return 1
  ln -s "$cache/packages/node_modules" "$1/node_modules"
  echo "express $(node -p 'require(process.argv[1]).version' "$1/node_modules/express/package.json")"
  (cd "$1" && timeout 300 node_modules/.bin/tsc)
}

# expect PORT [METHOD ]PATH BODY: the reply to the request (GET unless a method is given) is
# exactly BODY.
expect() {
  local request=$2 method=GET path=$2 body
  if [[ "$request" == *" "* ]]; then
    method=${request%% *}
    path=${request#* }
  fi
  if ! body=$(curl --silent --show-error --globoff --max-time 10 --request "$method" \
    "http://127.0.0.1:$1$path"); then
    echo "no reply to $method $path"
    return 1
  fi
  if [[ "$body" != "$3" ]]; then
    echo "$method $path answered '$body', expected '$3'"
    return 1
  fi
  echo "$method $path: $body"
}

wait_for_log() {
  local log=$1 text=$2 seconds=$3
  for ((i = 0; i < seconds * 10; i++)); do
    if grep -qF "$text" "$log"; then return 0; fi
    if ! kill -0 "$server_pid" 2>/dev/null; then break; fi
    sleep 0.1
  done
  grep -qF "$text" "$log"
}

# serve FOLDER [REQUEST BODY]...: starts the server, checks each reply, then stops it with SIGTERM.
serve() {
  local folder=$1 port log status
  shift
  port=$(free_port)
  log="$folder/server.log"
  (cd "$folder" && PORT=$port exec node --require "$loopback_hook" dist/server.js) >"$log" 2>&1 &
  server_pid=$!
  if ! wait_for_log "$log" "Server is running on port $port" 30; then
    echo "the server did not start:"
    cat "$log"
    return 1
  fi
  while (($# > 0)); do
    expect "$port" "$1" "$2" || return 1
    shift 2
  done
  kill -TERM "$server_pid"
  for ((i = 0; i < 100; i++)); do
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$server_pid" 2>/dev/null; then
    echo "the server did not exit within 10 seconds of SIGTERM"
    return 1
  fi
  status=0
  wait "$server_pid" || status=$?
  server_pid=
  if ((status != 0)); then
    echo "the server exited with status $status"
    return 1
  fi
  grep -qxF "SIGTERM signal received: closing HTTP server" "$log" &&
    grep -qxF "HTTP server closed" "$log" || {
    echo "the shutdown was not logged:"
    cat "$log"
    return 1
  }
  echo "stopped: $(tr '\n' ' ' <"$log")"
}

# check NAME DOCUMENT [REQUEST BODY]...
check() {
  local name=$1 document=$2 folder
  shift 2
  folder=$(mktemp -d "$work/$name-XXXXXX")
  if "$program" generate server express "$document" -o "$folder/server" && build "$folder/server" &&
    serve "$folder/server" "$@"; then
    echo "ok: $name"
    return 0
  fi
  echo "FAILED: $name"
  return 1
}

failures=0
check petstore "$petstore" \
  /pets '{"status":"ok","id":"/pets"}' \
  /pets/7 '{"status":"ok","id":"/pets/:petId","params":{"petId":"7"}}' \
  /no/such/path 'Hello World' || failures=$((failures + 1))
check figma "$figma" \
  /v1/files/abc '{"status":"ok","id":"/v1/files/:file_key","params":{"file_key":"abc"}}' \
  /v1/me '{"status":"ok","id":"/v1/me"}' \
  /pets 'Hello World' || failures=$((failures + 1))
check hostile "$hostile" \
  /users/42 '{"status":"ok","id":"/users/:user_id","params":{"user-id":"42"}}' \
  /users/42/x 'Hello World' \
  /files/a.b '{"status":"ok","id":"/files/:name.:ext","params":{"name":"a","ext":"b"}}' \
  /v1/items:batchGet '{"status":"ok","id":"/v1/items\\:batchGet"}' \
  /v1/itemsXbatchGet 'Hello World' \
  '/a(b)' '{"status":"ok","id":"/a\\(b\\)"}' \
  /ab 'Hello World' \
  '/incidentReport()' '{"status":"ok","id":"/incidentReport\\(\\)"}' \
  /incidentReport 'Hello World' \
  '/a(' '{"status":"ok","id":"/a\\("}' \
  /a 'Hello World' \
  '/p+q' '{"status":"ok","id":"/p\\+q"}' \
  /ppq 'Hello World' \
  '/r%3Fs' '{"status":"ok","id":"/r%3Fs"}' \
  '/r?s' 'Hello World' \
  /s 'Hello World' \
  '/t*u' '{"status":"ok","id":"/t\\*u"}' \
  /tXu 'Hello World' \
  '/cost$' '{"status":"ok","id":"/cost\\$"}' \
  /cost 'Hello World' \
  /health 'Hello World' || failures=$((failures + 1))
# Each request reaches the route whose path matches it with the most literal segments from the
# left, whether its module comes before or after that of a route with a parameter there.
check overlap "$overlap" \
  /a/b '{"status":"ok","id":"/a/b"}' \
  /a/c '{"status":"ok","id":"/a/:x","params":{"x":"c"}}' \
  'POST /a/b' '{"status":"ok","id":"/a/:x","params":{"x":"b"}}' \
  /c/d '{"status":"ok","id":"/c/d"}' \
  /c/e '{"status":"ok","id":"/c/:y","params":{"y":"e"}}' \
  /m/k/n '{"status":"ok","id":"/m/k/:y","params":{"y":"n"}}' \
  /m/j/n '{"status":"ok","id":"/m/:x/n","params":{"x":"j"}}' \
  /files/a.json '{"status":"ok","id":"/files/:stem.json","params":{"stem":"a"}}' \
  /files/a.b '{"status":"ok","id":"/files/:name.:ext","params":{"name":"a","ext":"b"}}' \
  /files/ab '{"status":"ok","id":"/files/:id","params":{"id":"ab"}}' \
  /v1/items:batchGet '{"status":"ok","id":"/v1/items\\:batchGet"}' \
  /v1/items '{"status":"ok","id":"/v1/:item","params":{"item":"items"}}' \
  /t/u/ '{"status":"ok","id":"/t/u"}' \
  /t/w/ '{"status":"ok","id":"/t/:x/","params":{"x":"w"}}' \
  /inherited/1/2/3/4 '{"status":"ok","id":"/inherited/:__proto___2/:constructor/:hasOwnProperty/:toString","params":{"__proto__":"1","constructor":"2","hasOwnProperty":"3","toString":"4"}}' \
  /a 'Hello World' || failures=$((failures + 1))
echo "4 servers, $failures failed"
[[ $failures -eq 0 ]]
