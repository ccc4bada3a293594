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

classpath_jars=(
  /usr/share/maven-repo/org/springframework/spring-web/4.3.30.RELEASE/spring-web-4.3.30.RELEASE.jar
  /usr/share/maven-repo/org/springframework/spring-context/4.3.30.RELEASE/spring-context-4.3.30.RELEASE.jar
  /usr/share/java/jakarta-validation-api.jar
  /usr/share/java/jackson-annotations.jar
  /usr/share/java/junit-jupiter-api.jar
  /usr/share/java/apiguardian-api.jar
)
if ! command -v javac >/dev/null; then
  echo "javac not found (Debian package openjdk-17-jdk-headless; see scripts/install-deps)"
  exit 77
fi
for jar in "${classpath_jars[@]}"; do
  if [[ ! -f "$jar" ]]; then
    echo "$jar not found (see scripts/install-deps)"
    exit 77
  fi
done
if [[ ! -d "$testdata/openapi" ]]; then
  echo "shared test documents not found: $testdata"
  exit 77
fi
classpath=$(IFS=:; echo "${classpath_jars[*]}")

# document (below $testdata/openapi, or below toolchain/ when it starts with "./") and
# configuration (below toolchain/)
cases=(
  "./java_names.yaml examples.yaml"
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
