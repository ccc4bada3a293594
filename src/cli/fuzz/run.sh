#!/usr/bin/env bash
# Builds the generate command's fuzz targets with clang and runs each for the given number of
# seconds (default 600).
# Usage: src/cli/fuzz/run.sh [seconds] [build-dir]
set -euo pipefail
cd "$(dirname "$0")/../../.."
seconds=${1:-600}
build_dir=${2:-build-fuzz}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DCORVANE_GENERATE_FUZZ=ON -DBUILD_TESTING=OFF \
  -DCORVANE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build_dir" -j4 --target corvane_fuzz_generate_config corvane_fuzz_generate_translations
# Seeds: the repository's own configuration and translation files, behind the byte that picks
# the format (odd: JSON, even: YAML).
seed() {
  local corpus=$1
  shift
  for file in "$@"; do
    case $file in
      *.json) printf '\001' ;;
      *) printf '\000' ;;
    esac >"$corpus/seed-$(basename "$file")"
    cat "$file" >>"$corpus/seed-$(basename "$file")"
  done
}
for name in generate_config generate_translations; do
  corpus="$build_dir/fuzz-corpus/$name"
  mkdir -p "$corpus" "$build_dir/fuzz-crashes/$name"
  if [ "$name" = generate_config ]; then
    seed "$corpus" src/cli/tests/data/generate/*.json src/cli/tests/data/generate/*.yaml \
      src/openapi_generator_server_spring/tests/data/*config*.yaml
  else
    seed "$corpus" src/openapi_generator/tests/data/de.yaml
  fi
  "$build_dir/src/cli/fuzz/corvane_fuzz_$name" "$corpus" -max_total_time="$seconds" -max_len=4096 \
    -rss_limit_mb=4096 -artifact_prefix="$build_dir/fuzz-crashes/$name/" -print_final_stats=1
done
