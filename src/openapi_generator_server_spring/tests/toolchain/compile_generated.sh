#!/usr/bin/env bash
# Generates the Spring project of each document below, each in its own temporary folder, and compiles
# every generated file with `javac --release 17` against the Debian packages of Spring Web, Spring
# Context, Jakarta Validation, Jackson annotations and JUnit 5, plus our two stand-ins for the Spring
# Boot names the application class imports. Fails when a generation fails, writes no Java file, or
# when anything does not compile.
#
# Usage: compile_generated.sh CORVANE TESTDATA_DIR
# Exits with 77 (skipped) when the toolchain or the shared documents are missing.
set -euo pipefail

program=$1
testdata=${CORVANE_TESTDATA:-$2}
here=$(cd "$(dirname "$0")" && pwd)

source "$here/javac_classpath.sh"
if [[ ! -d "$testdata/openapi" ]]; then
  echo "shared test documents not found: $testdata"
  exit 77
fi

# document (below $testdata/openapi, or relative to toolchain/ when it starts with "./") and
# configuration (below toolchain/)
cases=(
  "./java_names.yaml examples.yaml"
  "./../data/media_type_parameters.yaml examples.yaml"
  "./case_twins.yaml examples.yaml"
  "./../data/group_class_names.yaml examples.yaml"
  "./../data/group_class_names.yaml figma.yaml"
  "./../data/framework_class_names.yaml examples.yaml"
  "./../data/framework_class_names.yaml figma.yaml"
  "examples/v3.0/uspto.yaml examples.yaml"
  "examples/v3.1/tictactoe.yaml examples.yaml"
  "real-world/figma/openapi.yaml figma.yaml"
  "real-world/github/api.github.com.json github.yaml"
)

failures=0
for entry in "${cases[@]}"; do
  read -r document config <<<"$entry"
  if [[ "$document" == ./* ]]; then
    path=$here/${document#./}
  else
    path=$testdata/openapi/$document
  fi
  work=$(mktemp -d)
  # The run writes its trace file into the working directory.
  if ! (cd "$work" && "$program" generate server spring "$path" -o project \
        -c "$here/$config" >generate.log 2>&1); then
    echo "FAIL $document: generation failed"
    cat "$work/generate.log"
    failures=$((failures + 1))
    rm -rf "$work"
    continue
  fi
  mapfile -t sources < <(find "$work/project" "$here/stubs" -name '*.java' | sort)
  generated=$(find "$work/project" -name '*.java' | wc -l)
  if [[ "$generated" -lt 2 ]]; then
    echo "FAIL $document: only $generated Java files generated"
    failures=$((failures + 1))
  elif javac --release 17 -encoding UTF-8 -Xmaxerrs 20 -d "$work/classes" -cp "$classpath" \
      "${sources[@]}"; then
    echo "ok $document: $generated files compiled"
  else
    echo "FAIL $document: javac failed"
    failures=$((failures + 1))
  fi
  rm -rf "$work"
done
exit $((failures > 0))
