#!/usr/bin/env bash
# Generates the Spring project of case_twins.yaml (groups that differ only in letter case or
# separators, schemas that differ only in case, device names), checks that no two of its paths are
# equal ignoring case, compiles it with `javac --release 17` against the Debian packages (and our
# stand-ins for the Spring Boot names), and starts a Spring application context scanning the
# generated packages (StartContext.java). Fails when the context does not start, as when two
# controllers or services get one bean name, or when a controller or service is not a bean.
#
# Usage: start_context.sh CORVANE
# Exits with 77 (skipped) when the Java toolchain or a Spring package is missing.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)

source "$here/javac_classpath.sh"
# What the context needs at run time beyond what the generated code compiles against.
require_jars "${runtime_jars[@]}"
runtime=$(IFS=:; echo "${runtime_jars[*]}")

fail() {
  echo "FAILED: $*"
  exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The run writes its trace file into the working directory.
(cd "$work" && "$program" generate server spring "$here/case_twins.yaml" -o project \
  -c "$here/examples.yaml" >generate.log 2>&1) || { cat "$work/generate.log"; fail "generation"; }

twins=$(cd "$work/project" && find . -mindepth 1 | LC_ALL=C tr 'A-Z' 'a-z' | sort | uniq -d)
[[ -z $twins ]] || fail "paths equal ignoring case: $twins"

mapfile -t sources < <(find "$work/project/src/main" "$here/stubs" -name '*.java' | sort)
javac --release 17 -encoding UTF-8 -Xmaxerrs 20 -d "$work/classes" -cp "$classpath:$runtime" \
  "${sources[@]}" "$here/StartContext.java" || fail "javac"

if ! java -cp "$work/classes:$classpath:$runtime" StartContext com.corvane >"$work/beans.txt" \
    2>"$work/context.log"; then
  grep -m 5 -E 'Exception|conflicts' "$work/context.log" || cat "$work/context.log"
  fail "the Spring context did not start"
fi
controllers=$(find "$work/project/src/main" -name '*Controller.java' | wc -l)
services=$(find "$work/project/src/main" -name '*ServiceImpl.java' | wc -l)
beans=$(grep -cE '(Controller|ServiceImpl)$' "$work/beans.txt" || true)
[[ $beans -eq $((controllers + services)) ]] ||
  fail "$controllers controllers and $services services gave $beans beans: $(cat "$work/beans.txt")"
echo "ok: the context started with $controllers controllers and $services services as beans:"
cat "$work/beans.txt"
