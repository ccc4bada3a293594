# shellcheck shell=bash
# shellcheck disable=SC2034  # the figures are read by the scripts that source this file
# Sourced by the documentation-site scripts after common.sh (and a `cd` to the repository): the
# programs they time, one checked run of the site generation and one checked read of the same
# document, each with its peak memory. Every function stops the script when what it times fails.

# Sets `program` and `benchmark` from CORVANE_BIN and CORVANE_BENCH_BIN, else builds both in a
# Release build (CORVANE_BENCH_BUILD_DIR, default build-bench).
find_programs() {
  if [ -z "${CORVANE_BIN:-}" ] || [ -z "${CORVANE_BENCH_BIN:-}" ]; then
    local build_dir=${CORVANE_BENCH_BUILD_DIR:-build-bench}
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
      -DCORVANE_BUILD_BENCHMARKS=ON >/dev/null
    cmake --build "$build_dir" -j3 --target corvane corvane_bench_doc_html_generate >/dev/null
    CORVANE_BIN=$(pwd)/$build_dir/corvane
    CORVANE_BENCH_BIN=$(pwd)/$build_dir/bench/corvane_bench_doc_html_generate
  fi
  program=$CORVANE_BIN
  benchmark=$CORVANE_BENCH_BIN
}

# generate_once DOCUMENT CONFIG WORK: one `generate doc html` of DOCUMENT into WORK/site (emptied
# first), run in WORK. Sets generate_ms (wall time), generate_kb (peak resident set), written_bytes
# (the sizes of the files it wrote) and run_read_ms (the "read" span of its own trace: its one read
# of the document, cold, in the same process). A run that fails or writes no index page stops the
# script.
generate_once() {
  local document=$1 config=$2 work=$3 start end
  rm -rf "$work/site"
  start=$(date +%s%N)
  if ! (cd "$work" && /usr/bin/time -f %M -o generate-time.txt \
    "$program" generate doc html "$document" -c "$config" -o site >generate.log 2>&1); then
    echo "generate doc html failed on $document:" >&2
    tail -n 20 "$work/generate.log" >&2
    exit 1
  fi
  end=$(date +%s%N)
  if [ ! -s "$work/site/src/pages/index.astro" ]; then
    echo "generate doc html wrote no index page for $document" >&2
    exit 1
  fi
  generate_ms=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')
  generate_kb=$(tail -n 1 "$work/generate-time.txt")
  written_bytes=$(find "$work/site" -type f -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }')
  run_read_ms=$(cd "$work" && span_seconds read | awk '{ printf "%.1f", $1 * 1000 }')
}

# read_once DOCUMENT CONFIG WORK: the benchmark's read of DOCUMENT into the model, declaring the
# custom formats of CONFIG, in a process that does nothing else and allocates as the program does
# (mimalloc with 2 MiB pages). Sets read_ms (the mean of its iterations after the first batch, so
# warm) and read_kb (the process's peak resident set). A read that fails stops the script.
read_once() {
  local document=$1 config=$2 work=$3
  if ! CORVANE_BENCH_DOCUMENT=$document CORVANE_BENCH_CONFIG=$config MIMALLOC_LARGE_OS_PAGES=1 \
    /usr/bin/time -f %M -o "$work/read-time.txt" "$benchmark" --benchmark_filter='^read_document/' \
    --benchmark_min_time=0.5 --benchmark_format=json --benchmark_out_format=json \
    --benchmark_out="$work/read.json" >/dev/null 2>"$work/read.log"; then
    echo "the read benchmark failed on $document:" >&2
    tail -n 20 "$work/read.log" >&2
    exit 1
  fi
  if ! read_ms=$(jq -e '[.benchmarks[] | select((.error_occurred // false) == false
      and (.name | startswith("read_document/")))][0].real_time' "$work/read.json"); then
    echo "the read benchmark reported an error on $document:" \
      "$(jq -c '[.benchmarks[] | .error_message // empty]' "$work/read.json")" >&2
    exit 1
  fi
  read_kb=$(tail -n 1 "$work/read-time.txt")
}
