#!/usr/bin/env bash
# Builds the reader fuzz targets with clang and runs each for the given number of seconds (default 600).
# Usage: src/jv/fuzz/run.sh [seconds] [build-dir]
set -euo pipefail
cd "$(dirname "$0")/../../.."
seconds=${1:-600}
build_dir=${2:-build-fuzz}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DCORVANE_JV_FUZZ=ON -DBUILD_TESTING=OFF -DCORVANE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build_dir" --target corvane_fuzz_json_reader corvane_fuzz_yaml_reader
for name in json_reader yaml_reader; do
  corpus="$build_dir/fuzz-corpus/$name"
  mkdir -p "$corpus" "$build_dir/fuzz-crashes/$name"
  "$build_dir/src/jv/fuzz/corvane_fuzz_$name" "$corpus" -max_total_time="$seconds" -max_len=65536 \
    -rss_limit_mb=4096 -artifact_prefix="$build_dir/fuzz-crashes/$name/" -print_final_stats=1
done
