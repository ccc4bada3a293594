# Sourced by the scripts that compile generated fetch clients.

# install_typescript CACHE NAME: installs the TypeScript compiler and Node's types into CACHE once
# (a package NAME of its own); exits with 77 (skipped) when npm is needed and unreachable.
install_typescript() {
  local cache=$1 name=$2
  [[ -x "$cache/node_modules/.bin/tsc" && -d "$cache/node_modules/@types/node" ]] && return 0
  if ! command -v npm >/dev/null || ! timeout 60 npm ping >/dev/null 2>&1; then
    echo "skipped: npm is not installed or its registry is unreachable"
    exit 77
  fi
  mkdir -p "$cache"
  printf '{"name": "%s", "private": true}\n' "$name" >"$cache/package.json"
  (cd "$cache" && timeout 600 npm install --no-audit --no-fund --loglevel=error \
    "typescript@^5.3.3" "@types/node@20")
}

# add_runtime_stand_in FOLDER: the clients' run-time package, of which they only import a type,
# under FOLDER/node_modules, where every client below FOLDER finds it.
add_runtime_stand_in() {
  local package=$1/node_modules/@quintara/wrendle-core
  mkdir -p "$package"
  printf '{"name": "@quintara/wrendle-core", "version": "0.0.0", "types": "index.d.ts"}\n' \
    >"$package/package.json"
  cat >"$package/index.d.ts" <<'TS'
export type JSONValue = string | number | boolean | null | JSONValue[] | { [key: string]: JSONValue };
TS
}
