#!/usr/bin/env bash
# Generates the Spring project of every document given, compiles each with `javac --release 17
# -parameters` (as Spring Boot's build does) against the Debian packages of Spring Web, Spring
# Context, Jakarta Validation, Jackson annotations and JUnit 5, plus the Spring Boot stand-ins of
# the Spring generator's own test, and then asks Spring MVC's request matching which handler each
# operation of the document reaches (CheckRoutes.java beside the stand-ins): every operation must
# reach the handler generated for it, with its path variables bound by name.
#
# Usage: toolchain_server_spring.sh CORVANE CONFIG STUBS_DIR DOCUMENT...
# Exits with 77 (skipped) when the toolchain is missing.
set -euo pipefail

program=$1
config=$2
stubs=$3
shift 3
toolchain=$(cd "$(dirname "$stubs")" && pwd)

source "$toolchain/javac_classpath.sh"
require_jars "${runtime_jars[@]}" "${web_jars[@]}"
runtime=$(IFS=:; echo "${runtime_jars[*]}:${web_jars[*]}")

checker=$(mktemp -d)
trap 'rm -rf "$checker"' EXIT
javac --release 17 -encoding UTF-8 -d "$checker" -cp "$classpath:$runtime" \
  "$toolchain/CheckRoutes.java"

# Checks the routes of the project compiled into $work/classes; prints the checker's report.
check_routes() {
  local document=$1 work=$2 application
  python3 "$toolchain/document_operations.py" "$document" >"$work/operations.tsv"
  application=$(grep -rl --include='*.java' '^@SpringBootApplication' "$work/project/src/main")
  java -Xmx2g -cp "$work/classes:$checker:$classpath:$runtime" CheckRoutes "$work/operations.tsv" \
    "$(sed -n 's/^package \(.*\);$/\1/p' "$application")" 2>"$work/context.log"
}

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
    if ! timeout 900 javac --release 17 -parameters -encoding UTF-8 -Xmaxerrs 20 -J-Xmx4g \
      -d "$work/classes" -cp "$classpath" "${sources[@]}" >"$work/javac.log" 2>&1; then
      echo "FAILED: javac on $document"
      head -n 60 "$work/javac.log"
      failures=$((failures + 1))
    elif ! check_routes "$document" "$work" >"$work/routes.log"; then
      echo "FAILED: routes of $document"
      head -n 60 "$work/routes.log"
      grep -m 5 -E 'Exception' "$work/context.log" || true
      failures=$((failures + 1))
    else
      echo "ok: $document ($generated files compiled; $(tail -n 1 "$work/routes.log"))"
      grep '^note:' "$work/routes.log" || true
    fi
  fi
  rm -rf "$work"
done
echo "$# projects, $failures failures"
[[ $failures -eq 0 ]]
