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

classpath_jars=(
  /usr/share/maven-repo/org/springframework/spring-web/4.3.30.RELEASE/spring-web-4.3.30.RELEASE.jar
  /usr/share/maven-repo/org/springframework/spring-context/4.3.30.RELEASE/spring-context-4.3.30.RELEASE.jar
  /usr/share/java/jakarta-validation-api.jar
  /usr/share/java/jackson-annotations.jar
  /usr/share/java/junit-jupiter-api.jar
  /usr/share/java/apiguardian-api.jar
)
if ! command -v javac >/dev/null; then
  echo "javac not found (see scripts/install-deps)"
  exit 77
fi
for jar in "${classpath_jars[@]}"; do
  if [[ ! -f "$jar" ]]; then
    echo "$jar not found (see scripts/install-deps)"
    exit 77
  fi
done
classpath=$(IFS=:; echo "${classpath_jars[*]}")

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
