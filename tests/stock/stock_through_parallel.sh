#!/usr/bin/env bash
# A stock of 60 variants through GNU parallel, as docs/batch.md runs one, and through qn7-run one
# project at a time: every record must be valid JSON (read by Python's json module), one for each
# project, ok, and equal to the record of the project run alone.
#
#   stock_through_parallel.sh BUILD_FOLDER SOURCE_FOLDER
set -euo pipefail
build=$1
source=$2
# The python to start (the suite names the interpreter itself: a version manager's python3 is a
# script that looks for it at every start).
python=${QN7_PYTHON:-python3}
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

"$python" "$source/scripts/stock-records-check" --expect-ok --list "$work/stock/stock.list" \
  "$work/alone.jsonl" "$work/parallel.jsonl"

# The list in another order through one process and through two, which run the projects of a
# site together: each record stands where the list names its project and equals its run alone.
"$python" - "$work/stock/stock.list" "$work/shuffled.list" <<'PY'
import random, sys
paths = open(sys.argv[1], encoding="utf-8").read().splitlines()
random.Random(7).shuffle(paths)
open(sys.argv[2], "w", encoding="utf-8").write("".join(p + "\n" for p in paths))
PY
"$run" --data "$build/data" --list "$work/shuffled.list" > "$work/shuffled.jsonl"
"$run" --data "$build/data" --jobs 2 --list "$work/shuffled.list" > "$work/shuffled-jobs.jsonl"
for records in "$work/shuffled.jsonl" "$work/shuffled-jobs.jsonl"; do
  "$python" "$source/scripts/stock-records-check" --expect-ok --list "$work/shuffled.list" "$work/alone.jsonl" "$records"
  "$python" - "$work/shuffled.list" "$records" <<'PY'
import json, os, sys
listed = [os.path.realpath(p) for p in open(sys.argv[1], encoding="utf-8").read().splitlines()]
written = [os.path.realpath(json.loads(line)["file"]) for line in open(sys.argv[2], encoding="utf-8")]
if written != listed:
    sys.exit("the records of %s are not in the list's order" % sys.argv[2])
PY
done

# A stock varies its buildings: its figures are not those of a few buildings repeated.
"$python" - "$work/parallel.jsonl" <<'PY'
import json, sys
records = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
distinct = {r["specific_energy"] for r in records}
if len(distinct) < 50:
    sys.exit("only %d distinct specific energies among %d variants" % (len(distinct), len(records)))
print("%d distinct specific energies among %d variants" % (len(distinct), len(records)))
PY
