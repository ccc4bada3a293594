#!/usr/bin/env bash
# Whether the documentation site of a large description builds with Astro, and what that costs:
# makes a description of N operations (bench/make_operations_document.py, default 12,000), then
# for the default layout (one page) and the "group" layout (a page per tag, no search page) runs
# "corvane generate doc html" and "astro build" one after the other, each under /usr/bin/time -v,
# and prints their wall time and peak memory. Stops when a command fails, when the built site has
# no index page, when Rollup warns of bundle chunks that import each other in a circle, or when a
# page or component lists more than 1,000 entries itself; with the default layout, the built
# search page must hold one entry per operation.
# Usage: bench/doc_html_large_site.sh [N]
# Environment: CORVANE_BIN (default: build/corvane);
#              CORVANE_ASTRO_DIR: a folder with node_modules holding Astro and the stand-in
#              template package "corvane-site-template-stand-in" (default: the toolchain test's,
#              build/src/openapi_generator_doc_html/tests/toolchain, which `ctest -L toolchain`
#              installs); the sites are made below it, so that Node finds them;
#              NODE_OPTIONS passes on to Astro; without a heap size there
#              (--max-old-space-size=MB), the 10 GB the README gives for such sites.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
operations=${1:-12000}
require_tools /usr/bin/time python3
program=$(program_path "${CORVANE_BIN:-}")
astro_dir=$(realpath "${CORVANE_ASTRO_DIR:-$root/build/src/openapi_generator_doc_html/tests/toolchain}")
astro=$astro_dir/node_modules/.bin/astro
if [[ ! -x $astro ]]; then
  echo "astro not found in $astro_dir (run ctest -L toolchain once, or set CORVANE_ASTRO_DIR)" >&2
  exit 1
fi
export ASTRO_TELEMETRY_DISABLED=1
if [[ ${NODE_OPTIONS:-} != *--max-old-space-size=* ]]; then
  export NODE_OPTIONS="${NODE_OPTIONS:+$NODE_OPTIONS }--max-old-space-size=10240"
fi

mkdir -p "$astro_dir/sites"
work=$(mktemp -d "$astro_dir/sites/large-XXXXXX")
trap 'rm -rf "$work"' EXIT
python3 "$root/bench/make_operations_document.py" "$operations" "$work/api.json"

# config FILE SETTINGS: the stand-in as the template package and the given doc_html members.
config() {
  cat >"$1" <<EOF
{"version": "1.0", "commands": {"generate": {"doc_html": {
  "template": {"package": "corvane-site-template-stand-in", "version": "file:../template"}$2}}}}
EOF
}

# timed LABEL COMMAND...: runs the command under /usr/bin/time -v (its output to LABEL.log) and
# prints its wall time and peak resident memory; a failure stops the script.
timed() {
  local label=$1
  shift
  if ! /usr/bin/time -v -o "$work/$label.time" "$@" >"$work/$label.log" 2>&1; then
    tail -n 30 "$work/$label.log" >&2
    echo "FAILED: $label" >&2
    exit 1
  fi
  awk -v label="$label" '
    /Elapsed \(wall clock\)/ { n = split($NF, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i] }
    /Maximum resident set size/ { kb = $NF }
    END { printf "%-22s %9.1f s %9.0f MB\n", label, s, kb / 1024 }' "$work/$label.time"
}

# The entries a page or component lists itself. Counted by awk, which, unlike grep, does not fail
# on a batch of files without an entry.
check_listings() {
  local worst
  worst=$(find "$1/src" -name '*.astro' -exec awk \
    '/<(Operation_|Resource_|SearchEntry$|OperationItem$|ResourceItem )/ { n[FILENAME]++ }
     END { for (f in n) if (n[f] > max) max = n[f]; print max + 0 }' {} + |
    awk '$1 > max { max = $1 } END { print max + 0 }')
  if ((worst > 1000)); then
    echo "FAILED: a file lists $worst entries itself" >&2
    exit 1
  fi
  echo "  largest listing file: $worst entries; $(find "$1/src" -name '*.astro' | wc -l) .astro files"
}

echo "$operations operations ($(du -m "$work/api.json" | cut -f1) MB)"
for layout in default group; do
  settings=''
  [[ $layout == group ]] && settings=', "operations": "group", "search": false'
  mkdir -p "$work/$layout"
  config "$work/$layout/config.json" "$settings"
  (cd "$work/$layout" && timed "generate-$layout" "$program" generate doc html "$work/api.json" \
    -c config.json -o site)
  check_listings "$work/$layout/site"
  (cd "$work/$layout/site" && timed "astro-build-$layout" "$astro" build)
  [[ -f $work/$layout/site/dist/index.html ]] || { echo "FAILED: no index.html ($layout)" >&2; exit 1; }
  if grep -q 'Circular chunk' "$work/astro-build-$layout.log"; then
    echo "FAILED: bundle chunks import each other in a circle ($layout)" >&2
    exit 1
  fi
  if [[ $layout == default ]]; then
    shown=$(grep -o 'data-component="SearchEntry"' "$work/$layout/site/dist/search/index.html" | wc -l)
    ((shown == operations)) || { echo "FAILED: the search page shows $shown entries" >&2; exit 1; }
  fi
  rm -rf "$work/$layout"
done
