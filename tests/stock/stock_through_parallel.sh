#!/usr/bin/env bash
# A stock of 60 variants through GNU parallel, as docs/batch.md runs one, and through qn7-run one
# project at a time: every record must be valid JSON (read by Python's json module), one for each
# project, ok, and equal to the record of the project run alone.
#
#   stock_through_parallel.sh BUILD_FOLDER SOURCE_FOLDER
set -euo pipefail
build=$1
source=$2
run="$build/qn7-run"
command -v parallel >/dev/null || { echo "GNU parallel is not installed (scripts/install-deps installs it)"; exit 1; }
[ -x "$run" ] || { echo "no $run"; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/qn7-stock-test.XXXXXX")
trap 'rm -rf "$work"' EXIT

"$build/qn7_stock" --seed 121 --data "$build/data" 60 "$work/stock"
[ "$(wc -l < "$work/stock/stock.list")" -eq 60 ] || { echo "the stock's list does not hold 60 projects"; exit 1; }

# Through GNU parallel: ten projects a call, four calls at a time.
parallel -j 4 -n 10 "$run" --data "$build/data" :::: "$work/stock/stock.list" > "$work/parallel.jsonl"
# One project a call, one after the other.
while IFS= read -r project; do
  "$run" --data "$build/data" "$project"
done < "$work/stock/stock.list" > "$work/alone.jsonl"

python3 "$source/scripts/stock-records-check" --expect-ok --list "$work/stock/stock.list" \
  "$work/alone.jsonl" "$work/parallel.jsonl"

# A stock varies its buildings: its figures are not those of a few buildings repeated.
python3 - "$work/parallel.jsonl" <<'PY'
import json, sys
records = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
distinct = {r["specific_energy"] for r in records}
if len(distinct) < 50:
    sys.exit("only %d distinct specific energies among %d variants" % (len(distinct), len(records)))
print("%d distinct specific energies among %d variants" % (len(distinct), len(records)))
PY
