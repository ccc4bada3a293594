#!/usr/bin/env bash
# Generates the Spring project of every document given and compiles each with `javac --release 17`
# against the Debian packages of Spring Web, Spring Context, Jakarta Validation, Jackson
# annotations and JUnit 5, plus the Spring Boot stand-ins of the Spring generator's own test.
#
# Usage: toolchain_server_spring.sh CORVANE CONFIG STUBS_DIR DOCUMENT...
# Exits with 77 (skipped) when the toolchain is missing.
set -euo pipefail

program=$1
config=$2
stubs=$3
shift 3

source "$(dirname "$stubs")/javac_classpath.sh"

failures=0
for document in "$@"; do
  work=$(mktemp -d)
  if ! (cd "$work" && "$program" generate server spring "$document" -c "$config" -o project \
    >generate.log 2>&1); then
    echo "FAILED to generate: $document"
    tail -n 20 "$work/generate.log"
    failures=$((failures + 1))
  else
    mapfile -t sources < <(find "$work/project" "$stubs" -name '*.java' | sort)
    generated=$(find "$work/project" -name '*.java' | wc -l)
    if timeout 900 javac --release 17 -encoding UTF-8 -Xmaxerrs 20 -J-Xmx4g -d "$work/classes" \
      -cp "$classpath" "${sources[@]}" >"$work/javac.log" 2>&1; then
      echo "ok: $document ($generated files compiled)"
    else
      echo "FAILED: javac on $document"
      head -n 60 "$work/javac.log"
      failures=$((failures + 1))
    fi
  fi
  rm -rf "$work"
done
echo "$# projects, $failures failures"
[[ $failures -eq 0 ]]
