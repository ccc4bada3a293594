#!/usr/bin/env bash
# Peak resident memory of reading one document (default: the 13 MB GitHub JSON), against its size.
# Usage: src/jv/tools/peak_memory.sh [document] [bench-binary]
set -euo pipefail
cd "$(dirname "$0")/../../.."
document=${1:-../shared/testdata/openapi/real-world/github/api.github.com.json}
binary=${2:-build-bench/bench/corvane_bench_jv_read}
[ -x "$binary" ] || { echo "build $binary first (scripts/bench builds it)" >&2; exit 1; }
peak_kb=$(/usr/bin/time -v "$binary" --read-once "$document" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}')
size_bytes=$(stat -c %s "$document")
awk -v peak="$peak_kb" -v size="$size_bytes" \
  'BEGIN { printf "document %.1f MB, peak RSS %.1f MB, ratio %.2f (limit 8)\n", size / 1e6, peak * 1024 / 1e6, peak * 1024 / size }'
