#!/usr/bin/env bash
# Compiles generated fetch clients with the real TypeScript compiler: the clients of the shared OAI
# examples and real-world documents, and of this module's own fixtures that must generate. Every
# client must compile under `tsc --strict`.
#
# Usage: compile_clients.sh CORVANE CACHE_DIR TESTDATA_DIR [FIXTURE...]
#   TESTDATA_DIR gives way to $CORVANE_TESTDATA when that is set.
#   CACHE_DIR (in the build tree) receives typescript and @types/node once, from npm; when npm is
#   unreachable the test is skipped (exit status 77). Each client is generated in a folder of its
#   own, and one run of the compiler checks them all: the standard library and Node's types, which
#   take it seconds to read and check, are done once instead of once per client. Every file of a
#   client is a module, so clients do not see each other's names; an error is blamed on the client
#   whose folder it names. Formats a document uses beyond the built-in ones are taken from the
#   generator's "Unknown format" errors and declared in a configuration given with -c.
set -euo pipefail
# shellcheck source=toolchain/typescript_toolchain.sh
source "$(dirname "$0")/toolchain/typescript_toolchain.sh"

program=$1
cache=$2
data=${CORVANE_TESTDATA:-$3}/openapi
shift 3
readonly SKIP=77

if [[ ! -d "$data/examples" || ! -d "$data/real-world" ]]; then
  echo "test data not found: $data (set CORVANE_TESTDATA)"
  exit $SKIP
fi

# generate DOCUMENT FOLDER: the client under FOLDER/client, with a configuration when needed.
generate() {
  local document=$1 folder=$2 output names entries=()
  if output=$(cd "$folder" && "$program" generate client fetch "$document" -o client 2>&1); then
    return 0
  fi
  names=$(grep -o 'Unknown format: [^ ]*' <<<"$output" | sed 's/Unknown format: //' | sort -u)
  if [[ -z "$names" ]]; then
    echo "$output"
    return 1
  fi
  for name in $names; do entries+=("{\"name\": \"$name\", \"type\": \"string\"}"); done
  local IFS=,
  printf '{"version": "1.0", "openapi": {"custom_formats": [%s]}}\n' "${entries[*]}" \
    >"$folder/config.json"
  (cd "$folder" && "$program" generate client fetch "$document" -c config.json -o client)
}

# compile FOLDER...: the clients in these folders of the work folder, in one compiler run, whose
# messages name the files relative to the work folder.
compile() (
  local sources=() folder
  cd "$work"
  for folder in "$@"; do sources+=("$folder"/client/src/*.ts); done
  "$cache/node_modules/.bin/tsc" --pretty false --strict --noEmit --target ES2020 \
    --lib ES2020,DOM --moduleResolution node --types node \
    --typeRoots "$cache/node_modules/@types" "${sources[@]}"
)

install_typescript "$cache" corvane-client-toolchain
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
add_runtime_stand_in "$work"

documents=()
while IFS= read -r document; do documents+=("$document"); done < <(
  find "$data/examples" "$data/real-world" -type f \( -name '*.json' -o -name '*.yaml' \) | sort)
documents+=("$@")

failures=0
folders=()         # the folder of each generated client, relative to the work folder
folder_sources=()  # the document each was generated from
for index in "${!documents[@]}"; do
  folder=client-$index
  mkdir "$work/$folder"
  if generate "${documents[$index]}" "$work/$folder"; then
    folders+=("$folder")
    folder_sources+=("${documents[$index]}")
  else
    echo "FAILED: ${documents[$index]} (generation)"
    failures=$((failures + 1))
  fi
done

status=0
messages=$(compile "${folders[@]}") || status=$?
for index in "${!folders[@]}"; do
  folder=${folders[$index]}
  if grep -q "^$folder/" <<<"$messages"; then
    echo "FAILED: ${folder_sources[$index]} (its files are $folder/ below)"
    failures=$((failures + 1))
  else
    echo "ok: ${folder_sources[$index]} ($(grep -c '^export async function' "$work/$folder/client/src/actions.ts") actions)"
  fi
done
if ((status != 0)); then
  echo "$messages"
  if ! grep -q '^client-[0-9]*/' <<<"$messages"; then
    echo "FAILED: the compiler failed without naming a client"
    failures=$((failures + 1))
  fi
fi
echo "${#documents[@]} clients, $failures failed"
[[ $failures -eq 0 ]]
