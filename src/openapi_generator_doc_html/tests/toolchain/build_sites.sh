#!/usr/bin/env bash
# Builds generated documentation sites with the real Astro toolchain and looks at them in a browser.
#
# Usage: build_sites.sh MODE CORVANE CACHE_DIR TESTDATA_DIR
#   MODE "build": the sites of the OAI examples (default configuration, and two locales with group
#     granularity), of the GitHub document (its custom formats declared) and of the hostile fixture
#     must build; nothing the hostile texts ask for may happen at build time (no file written). So
#     must the sites of edge_cases.json (names that collide or vanish once mapped, paths that are
#     no URI templates, lone surrogates, a schema nested past the JSON writer, script URLs), with
#     a page for every page file and no script URL left, and of three public-directory documents,
#     each in a layout of its own (a page per operation; groups; resources on pages of their own).
#   MODE "npm": the sites of case_twins.yaml (names that differ only in letter case once mapped,
#     device names), in the default layout, with a page per operation and resource, and grouped in
#     two languages, each built by its own `npm run build` (`astro check && astro build`), which
#     refuses two files whose names differ only in case.
#   MODE "dom": the petstore site's page, loaded in headless Chromium, holds every operation's
#     anchor and the request samples; Stripe's page shows an operation's response example and
#     schema (its load time is printed); the hostile fixture's pages run none of its texts there.
#   MODE "corpus": the default sites of every real-world and public-directory description, each
#     built by its own `npm run build`, with the custom formats of the corpus configuration.
#   MODE "large": the default site and the "group" layout of a description of 12,000 operations
#     (bench/doc_html_large_site.sh, which also prints each build's time and peak memory) build,
#     one at a time, and no page or component lists more than 1,000 entries itself.
#   MODE "site", with DOCUMENT SETTINGS FOLDER after TESTDATA_DIR: builds one site into FOLDER; the
#     other modes run this script so for each of their sites, as many at a time as the machine has
#     cores (every `astro build` takes a process of its own).
#   In every mode, a site bundled in chunks (GitHub's, Stripe's) must have none importing another
#     in a circle: Rollup's warning "Circular chunk" fails the build.
#   CACHE_DIR (in the build tree) receives, once, this folder's package.json with the stand-in
#     template package beside it, installed by npm (its cache is CACHE_DIR/npm-cache); when npm is
#     needed and unreachable the test is skipped (exit status 77). TESTDATA_DIR gives way to
#     $CORVANE_TESTDATA when that is set. Every site is generated in a temporary folder of its own
#     under CACHE_DIR/sites, so Node finds the installed packages from it.
set -euo pipefail
shopt -s inherit_errexit

mode=$1
program=$2
cache=$3
testdata=$4
data=${CORVANE_TESTDATA:-$testdata}/openapi
guru=${CORVANE_TESTDATA:-$testdata}/apis-guru
here=$(cd "$(dirname "$0")" && pwd)
readonly SKIP=77
readonly TEMPLATE=corvane-site-template-stand-in
export ASTRO_TELEMETRY_DISABLED=1

# Messages go to standard error: `build` prints its folder on standard output.
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# One stand-in .astro component: every prop shown as text (and "id" and "href" kept as the anchor
# and the link they are), every slot of the table and the default slot rendered in a marked box.
write_component() {
  local file=$1 slots=$2 name slot
  name=$(basename "$file" .astro)
  mkdir -p "$(dirname "$file")"
  {
    echo '---'
    echo "// Stand-in for $name: shows what the generated site hands it."
    echo 'const props = Astro.props;'
    echo "const shown = (value) => (typeof value === 'string' ? value : JSON.stringify(value));"
    echo '---'
    if [[ $name == Layout ]]; then
      echo '<html lang={props.lang}>'
      echo '<head><meta charset="utf-8" /><title>{props.title}</title></head>'
      echo '<body>'
    fi
    echo "<div data-component=\"$name\" id={typeof props.id === 'string' ? props.id : undefined}>"
    echo "  {typeof props.href === 'string' && <a href={props.href}>{props.href}</a>}"
    echo '  <dl>{Object.entries(props).map(([key, value]) => (<Fragment><dt>{key}</dt><dd data-prop={key}>{shown(value)}</dd></Fragment>))}</dl>'
    for slot in $slots; do
      echo "  <div data-slot=\"$slot\"><slot name=\"$slot\" /></div>"
    done
    echo '  <div data-slot="default"><slot /></div>'
    echo '</div>'
    if [[ $name == Layout ]]; then
      # Shows that the browser ran the page's scripts, so a missing hostile marker means something.
      echo "<script is:inline>document.documentElement.setAttribute('data-scripts-ran', 'yes');</script>"
      echo '</body>'
      echo '</html>'
    fi
  } >"$file"
}

write_template() {
  local target=$1 path slots
  cp -r "$here/template" "$target"
  while IFS=$'\t' read -r path slots; do
    [[ -z $path || $path == \#* ]] && continue
    write_component "$target/$path" "$slots"
  done <"$here/template/components.tsv"
}

# Installs the pinned toolchain and the stand-in once; the stamp names what it was installed from.
install_toolchain() {
  local stamp
  mkdir -p "$cache"
  exec 9>"$cache/.install-lock"
  flock -w 1800 9 || fail "timed out waiting for another test's npm install"
  stamp=$(cat "$here/package.json" "$here/template/"* "$0" | sha256sum | cut -d' ' -f1)
  if [[ -x $cache/node_modules/.bin/astro && -f $cache/.stamp && $(cat "$cache/.stamp") == "$stamp" ]]; then
    flock -u 9
    return
  fi
  if ! command -v npm >/dev/null || ! timeout 60 npm ping --cache "$cache/npm-cache" >/dev/null 2>&1; then
    echo "skipped: npm is not installed or its registry is unreachable"
    exit $SKIP
  fi
  rm -rf "$cache/node_modules" "$cache/template" "$cache/package-lock.json" "$cache/.stamp"
  cp "$here/package.json" "$cache/package.json"
  write_template "$cache/template"
  (cd "$cache" && timeout 1200 npm install --no-audit --no-fund --loglevel=error --install-links \
    --cache "$cache/npm-cache") || fail "npm install in $cache"
  echo "$stamp" >"$cache/.stamp"
  flock -u 9
}

# The formats the documents built use beyond the built-in ones, as a JSON array: by default the
# GitHub and Stripe documents'; the corpus mode sets those of the corpus configuration for the
# runs of this script it starts.
CUSTOM_FORMATS=${CUSTOM_FORMATS:-'[
      {"name": "repo.nwo", "type": "string"},
      {"name": "timestamp", "type": "integer"},
      {"name": "unix-time", "type": "integer"},
      {"name": "decimal", "type": "string"}
    ]'}

# The configuration of a run: the stand-in as the template package, the custom formats, and the
# given doc_html settings (a JSON object's members, possibly none).
write_config() {
  local file=$1 settings=$2
  cat >"$file" <<EOF
{
  "version": "1.0",
  "openapi": {
    "custom_formats": $CUSTOM_FORMATS
  },
  "commands": {
    "generate": {
      "doc_html": {
        "template": {"package": "$TEMPLATE", "version": "file:../template"}${settings:+, $settings}
      }
    }
  }
}
EOF
}

readonly DEFAULT_SETTINGS=''
readonly GROUPED_SETTINGS='"operations": "group", "resources": "separate", "i18n": {"locales": ["en", "de"]}'
readonly SEPARATE_SETTINGS='"operations": "separate"'
readonly RESOURCE_PAGES_SETTINGS='"resources": "separate"'
readonly ALL_PAGES_SETTINGS='"operations": "separate", "resources": "separate"'

# Astro drops the content given to a slot that the receiving component lacks: every slot name the
# generated files fill must be one the stand-ins render, so nothing the site hands over goes unseen.
check_slots() {
  local used known missing
  used=$(grep -rhoE '\sslot="[^"]*"' "$1/src" | sed -E 's/.*slot="([^"]*)"/\1/' | sort -u || true)
  known=$(grep -v '^#' "$here/template/components.tsv" | cut -s -f2 | tr ' ' '\n' | sort -u)
  missing=$(comm -23 <(echo "$used") <(echo "$known") | grep -v '^$' || true)
  [[ -z $missing ]] || fail "the stand-in components render no slot named: $missing"
}

# build DOCUMENT SETTINGS FOLDER: generates the site into FOLDER and builds it.
build() {
  local document=$1 settings=$2 folder=$3
  write_config "$folder/config.json" "$settings"
  if ! (cd "$folder" && "$program" generate doc html "$document" -c config.json -o site) >"$folder/generate.log" 2>&1; then
    cat "$folder/generate.log" >&2
    fail "generate: $document ($settings)"
  fi
  check_slots "$folder/site"
  # SITE_BUILD=npm: the project's own build script, which finds the toolchain in the cache's
  # node_modules/.bin, as npm puts that of every folder above the project on the PATH.
  local command=("$cache/node_modules/.bin/astro" build)
  [[ ${SITE_BUILD:-} == npm ]] && command=(npm run build --no-update-notifier)
  if ! (cd "$folder/site" && timeout 1800 "${command[@]}") >"$folder/build.log" 2>&1; then
    tail -n 40 "$folder/build.log" >&2
    fail "${command[*]}: $document ($settings)"
  fi
  [[ -f $folder/site/dist/index.html ]] || fail "astro build wrote no index.html: $document"
  # A site in chunks orders them so that none imports another in a circle, which Rollup warns of.
  if grep -q 'Circular chunk' "$folder/build.log"; then
    grep 'Circular chunk' "$folder/build.log" | head -n 3 >&2
    fail "bundle chunks import each other in a circle: $document ($settings)"
  fi
  echo "ok: $document (${settings:-default}): $(find "$folder/site/dist" -name '*.html' | wc -l) pages" >&2
}

# build_sites DOCUMENT SETTINGS [DOCUMENT SETTINGS]...: builds each site in a folder of its own, up
# to `nproc` at a time, and appends the folders to `folders` in the order given.
build_sites() {
  local arguments=() folder
  while (($# > 0)); do
    folder=$(mktemp -d "$cache/sites/site-XXXXXX")
    folders+=("$folder")
    arguments+=("$1" "$2" "$folder")
    shift 2
  done
  printf '%s\0' "${arguments[@]}" |
    xargs -0 -n 3 -P "$(nproc)" "$here/$(basename "$0")" site "$program" "$cache" "$testdata" ||
    fail "not every site was built"
}

# Astro skips page files whose names it takes for hidden or private ones: every page file must give
# a page.
check_every_page_built() {
  local pages built
  pages=$(find "$1/site/src/pages" -name '*.astro' | wc -l)
  built=$(find "$1/site/dist" -name '*.html' | wc -l)
  [[ $pages -eq $built ]] || fail "$pages page files gave $built pages: $1"
}

# The script URLs of edge_cases.json are nowhere in the generated files or the built pages.
check_no_script_urls() {
  if grep -rlE "alert\('(terms|contact|server)'\)|msgbox|data:text/html" "$1/site/src" "$1/site/dist" \
    --include='*.astro' --include='*.html'; then
    fail "a script URL reached the site"
  fi
  echo "ok: no script URL in the site" >&2
}

# serve FOLDER: serves FOLDER/site/dist on a free loopback port; sets `server` (its process) and
# `port`. Stop it with `stop_serving`.
serve() {
  local port_file=$1/port i
  python3 - "$1/site/dist" "$port_file" <<'EOF' &
import functools, http.server, os, sys
class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass
handler = functools.partial(Quiet, directory=sys.argv[1])
with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
    with open(sys.argv[2] + ".tmp", "w") as out:
        out.write(str(server.server_address[1]))
    os.rename(sys.argv[2] + ".tmp", sys.argv[2])
    server.serve_forever()
EOF
  server=$!
  for i in $(seq 100); do
    [[ -s $port_file ]] && break
    sleep 0.1
  done
  [[ -s $port_file ]] || { stop_serving; fail "the HTTP server did not start"; }
  port=$(cat "$port_file")
}

stop_serving() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
}

# dump_dom FOLDER PAGE: prints the DOM of the served PAGE after Chromium ran its scripts.
dump_dom() {
  local sandbox=()
  command -v chromium >/dev/null || { stop_serving; fail "chromium is not installed (scripts/install-deps)"; }
  [[ $(id -u) -eq 0 ]] && sandbox=(--no-sandbox)
  if ! timeout 120 chromium --headless "${sandbox[@]}" --disable-gpu --user-data-dir="$1/chromium" \
    --virtual-time-budget=5000 --dump-dom "http://127.0.0.1:$port$2" 2>"$1/chromium.log"; then
    stop_serving
    cat "$1/chromium.log" >&2
    fail "chromium could not load $2"
  fi
}

# The hostile fixture's site built (checked by `build`) and nothing of its texts ran at build time.
check_hostile_build() {
  if find "$1" -name 'corvane-pwned-*' | grep -q .; then
    fail "a hostile text wrote a file while the site was built"
  fi
  echo "ok: hostile texts ran nothing at build time" >&2
}

# On every page: nothing of the hostile texts ran in the browser, while the layout's own script did.
check_hostile_dom() {
  local folder=$1 file page dom
  serve "$folder"
  while IFS= read -r file; do
    page=${file#"$folder/site/dist"}
    dom=$(dump_dom "$folder" "$page")
    if grep -q 'data-scripts-ran' "$file" && ! grep -q 'data-scripts-ran="yes"' <<<"$dom"; then
      stop_serving
      fail "the layout's script did not run in chromium on $page"
    fi
    if grep -q 'data-pwned="' <<<"$dom"; then
      stop_serving
      fail "a hostile text ran in the browser on $page: $(grep -o 'data-pwned="[^"]*"' <<<"$dom" | head -1)"
    fi
  done < <(find "$folder/site/dist" -name '*.html' | sort)
  stop_serving
  echo "ok: hostile texts stayed text in the browser" >&2
}

# The petstore's single page: an anchor per operation and the request samples of each. Sets
# `petstore_seconds`, the time its page took to load.
check_petstore_dom() {
  local folder=$1 dom anchor started
  serve "$folder"
  started=$SECONDS
  dom=$(dump_dom "$folder" /)
  petstore_seconds=$((SECONDS - started))
  stop_serving
  grep -q 'data-scripts-ran="yes"' <<<"$dom" || fail "the layout's script did not run in chromium"
  for anchor in operation__pets_get operation__pets_post operation__pets__petId__get; do
    grep -q "id=\"$anchor\"" <<<"$dom" || fail "no anchor $anchor in the page"
    grep -q "href=\"#$anchor\"" <<<"$dom" || fail "no sidebar link to $anchor in the page"
  done
  [[ $(grep -o 'curl -L' <<<"$dom" | wc -l) -ge 3 ]] || fail "the page lacks a cURL sample per operation"
  [[ $(grep -o 'const json = await fetch(' <<<"$dom" | wc -l) -ge 3 ]] ||
    fail "the page lacks a fetch sample per operation"
  grep -q "http://petstore.swagger.io/v1/pets" <<<"$dom" || fail "the samples do not use the server URL"
  echo "ok: petstore page holds its anchors and samples" >&2
}

# Stripe's single page, the heaviest of the shared documents: an operation shows a response
# example and a response schema. The time the page takes to load beyond the petstore's (chromium's
# own start and the machine's load, measured in the same run) is printed: the aim is 30 s, which a
# loaded shared machine does not reliably give.
check_stripe_dom() {
  local folder=$1 dom started elapsed
  serve "$folder"
  started=$SECONDS
  dom=$(dump_dom "$folder" /)
  elapsed=$((SECONDS - started - petstore_seconds))
  stop_serving
  python3 -c '
import sys
dom = sys.stdin.read()
start = dom.find("id=\"operation__v1_customers_post\"")
end = dom.find("data-component=\"Operation\"", start)
section = dom[start:end]
for part in ("ResponseExamples", "ResponseSchemas"):
    at = section.find("data-component=\"%s\"" % part)
    if start < 0 or at < 0 or section.find("data-component=\"CodeBlock\"", at) < 0:
        sys.exit("no " + part + " with a code block")
' <<<"$dom" || fail "POST /v1/customers lacks a response example or schema on Stripe's page"
  echo "ok: Stripe's page loads in $elapsed s more than the petstore's ($petstore_seconds s) and shows response examples and schemas" >&2
}

if [[ $mode == site ]]; then
  build "$5" "$6" "$7"
  exit 0
fi
if [[ $mode == large ]]; then
  install_toolchain
  CORVANE_BIN=$program CORVANE_ASTRO_DIR=$cache exec "$here/../../../../bench/doc_html_large_site.sh" 12000
fi
if [[ ! -d $data/examples || ! -d $data/real-world || ! -d $guru ]]; then
  echo "skipped: test data not found: $data (set CORVANE_TESTDATA)"
  exit $SKIP
fi
install_toolchain
mkdir -p "$cache/sites"
folders=()
server=''
petstore_seconds=0
trap 'stop_serving; rm -rf "${folders[@]}"' EXIT

case $mode in
  build)
    # The GitHub site takes longer than all others together: it starts first.
    sites=("$data/real-world/github/api.github.com.json" "$DEFAULT_SETTINGS")
    sites+=("$here/hostile.yaml" "$DEFAULT_SETTINGS" "$here/hostile.yaml" "$GROUPED_SETTINGS")
    sites+=("$here/edge_cases.json" "$DEFAULT_SETTINGS" "$here/edge_cases.json" "$GROUPED_SETTINGS")
    # Schema names that differ only in case or punctuation, tags that start with a digit; tags
    # outside ASCII; no operationId at all.
    sites+=("$guru/clearblade.com.json" "$SEPARATE_SETTINGS" "$guru/corrently.io.json" "$GROUPED_SETTINGS")
    sites+=("$guru/keycloak.local.json" "$RESOURCE_PAGES_SETTINGS")
    while IFS= read -r document; do
      sites+=("$document" "$DEFAULT_SETTINGS" "$document" "$GROUPED_SETTINGS")
    done < <(find "$data/examples" -type f -name '*.yaml' | sort)
    build_sites "${sites[@]}"
    check_hostile_build "${folders[1]}"
    check_hostile_build "${folders[2]}"
    for folder in "${folders[@]:3:2}"; do
      check_every_page_built "$folder"
      check_no_script_urls "$folder"
    done
    for folder in "${folders[@]:5:3}"; do check_every_page_built "$folder"; done
    ;;
  npm)
    export SITE_BUILD=npm
    build_sites "$here/case_twins.yaml" "$DEFAULT_SETTINGS" "$here/case_twins.yaml" "$ALL_PAGES_SETTINGS" \
      "$here/case_twins.yaml" "$GROUPED_SETTINGS"
    for folder in "${folders[@]}"; do check_every_page_built "$folder"; done
    ;;
  corpus)
    # Every real-world and public-directory description, each by its own `npm run build`.
    export SITE_BUILD=npm
    CUSTOM_FORMATS=$(python3 -c 'import json, sys, yaml
print(json.dumps(yaml.safe_load(open(sys.argv[1]))["openapi"]["custom_formats"]))' \
      "$here/../../../cli/tests/corpus/corpus_config.yaml")
    export CUSTOM_FORMATS
    sites=()
    while IFS= read -r document; do
      sites+=("$document" "$DEFAULT_SETTINGS")
    done < <(find "$data/real-world" "$guru" -type f \( -name '*.json' -o -name '*.yaml' \) | sort)
    build_sites "${sites[@]}"
    ;;
  dom)
    build_sites "$data/real-world/stripe/spec3.2023-08-31.yaml" "$DEFAULT_SETTINGS" \
      "$data/examples/v3.0/petstore.yaml" "$DEFAULT_SETTINGS" \
      "$here/hostile.yaml" "$DEFAULT_SETTINGS" "$here/hostile.yaml" "$GROUPED_SETTINGS"
    check_petstore_dom "${folders[1]}"
    check_stripe_dom "${folders[0]}"
    for folder in "${folders[@]:2}"; do
      check_hostile_build "$folder"
      check_hostile_dom "$folder"
    done
    ;;
  *) fail "unknown mode $mode" ;;
esac
echo "all sites built and checked"
