#!/usr/bin/env bash
# The cost of one whole run of each type building: the best wall time of a few runs beside the
# instructions of one run under callgrind, which are the same on every machine and under any
# load. Without valgrind it gives the times alone and says why.
#
#   bench/run_cost/run_cost.sh <path of qn7_run_cost> [building ...]
#
# QN7_RUN_COST_ARGS passes more words to each run: "first" (the first run after opening), "file"
# (the building as its file stands rather than from the start panel), "two-zones", "solar-cells".
# After the buildings come the office's cells cases: with 50 m2 of solar cells, a run, the first
# run after adding them, and the first run after opening the file as it stands
# (QN7_RUN_COST_CELLS=0 leaves them out). Then the catalogue's flat solar collector put before
# each building's own units: a run, and the first run after adding it
# (QN7_RUN_COST_COLLECTOR=0 leaves them out).
set -euo pipefail
program=${1:?usage: run_cost.sh <qn7_run_cost> [building ...]}
shift
buildings=("$@")
[ ${#buildings[@]} -eq 0 ] && buildings=(Kontor.QN7 Skola.QN7 Hyresfast.QN7)
runs=${QN7_RUN_COST_RUNS:-20}
read -r -a extra <<< "${QN7_RUN_COST_ARGS:-}"

callgrind=1
if ! command -v valgrind >/dev/null 2>&1; then
  echo "run_cost: valgrind is not installed, so no instruction counts (scripts/install-deps installs it)"
  callgrind=0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One row: the building, its name in the table, and the words of its runs.
measure() {
  local building=$1 name=$2
  shift 2
  local ms ir="skipped"
  ms=$("$program" "$building" "$runs" "$@" | sed -n 's/.* \([0-9.]*\) ms$/\1/p')
  if [ "$callgrind" = 1 ]; then
    # The function by its exact name: callgrind 3.19 fails on a wildcard over these symbols.
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" \
      --toggle-collect='qn7::bench::MeasuredRuns(int)' "$program" "$building" 1 "$@" >/dev/null 2>"$work/valgrind.log" || {
      cat "$work/valgrind.log" >&2
      exit 1
    }
    ir=$(sed -n 's/^summary: *//p' "$work/callgrind.out")
    ir=$(awk -v n="$ir" 'BEGIN { printf "%.2f M", n / 1e6 }')
  fi
  printf '%-28s %12s %16s\n' "$name" "$ms" "$ir"
}

printf '%-28s %12s %16s\n' building "best ms" "instructions"
for building in "${buildings[@]}"; do
  measure "$building" "$building" ${extra[@]+"${extra[@]}"}
done
if [ "${QN7_RUN_COST_CELLS:-1}" != 0 ]; then
  measure Kontor.QN7 "Kontor.QN7 solar cells" solar-cells ${extra[@]+"${extra[@]}"}
  measure Kontor.QN7 "Kontor.QN7 solar cells, first" solar-cells first ${extra[@]+"${extra[@]}"}
  measure Kontor.QN7 "Kontor.QN7 cells, file, first" solar-cells first file ${extra[@]+"${extra[@]}"}
fi
if [ "${QN7_RUN_COST_COLLECTOR:-1}" != 0 ]; then
  for building in "${buildings[@]}"; do
    measure "$building" "$building collector" collector ${extra[@]+"${extra[@]}"}
    measure "$building" "$building collector, first" collector first ${extra[@]+"${extra[@]}"}
  done
fi
