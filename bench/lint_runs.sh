# shellcheck shell=bash
# Sourced by the scripts that time `corvane lint` on one document under different run-time
# settings. The caller sets $program, $config and $document and works in a folder of its own
# (corvane writes its trace file into the working directory).

# Runs corvane lint once with the given environment settings (none: the program's own) and prints
# "<s> <peak KiB> <minor page faults>"; stops the script unless the run exits with 0 and prints a
# JSON report on the document.
lint_once() {
  local exit_status=0 seconds memory faults
  env "$@" /usr/bin/time -f '%e %M %R' -o time.txt "$program" lint --config "$config" \
    --formatter json "$document" >report.json || exit_status=$?
  if [[ "$exit_status" -ne 0 ]] || ! jq -e --arg file "$(realpath "$document")" \
    'length == 1 and .[0].filePath == $file and (.[0].messages | length) > 0' \
    report.json >/dev/null; then
    echo "corvane lint ($*) exited with $exit_status or printed no report:" >&2
    head -c 2000 report.json >&2
    exit 1
  fi
  read -r seconds memory faults < <(tail -n 1 time.txt)
  echo "$seconds $memory $faults"
}
