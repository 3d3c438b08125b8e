#!/usr/bin/env bash
# The site climates one qn7-run process keeps, so that a project of a site met before takes its
# climate from memory, are bounded by their bytes (32 MB): a stock of 300 projects in the order of
# its variants, whose sites come at random (some 190 of them), peaks within 64 MB of the same
# process over the first 30 projects alone. Every site's climate kept, each of some 1 MB in the
# process, would take it some 200 MB past that.
#
#   kept_climate_loads_bound.sh BUILD_FOLDER
set -euo pipefail
build=$1
run="$build/qn7-run"
# The python to start (the suite names the interpreter itself: a version manager's python3 is a
# script that looks for it at every start).
python=${QN7_PYTHON:-python3}
[ -x "$run" ] || { echo "no $run"; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/qn7-kept-climates.XXXXXX")
trap 'rm -rf "$work"' EXIT

"$build/qn7_stock" --seed 1 --data "$build/data" 300 "$work/stock" >/dev/null
head -n 30 "$work/stock/stock.list" > "$work/first.list"
sites=$(awk -F'\t' 'NR > 1 { print $4 }' "$work/stock/stock.tsv" | sort -u | wc -l)
[ "$sites" -ge 150 ] || { echo "the stock spans $sites sites, too few to test the bound"; exit 1; }

# The peak resident memory of one qn7-run over a list, in kB.
peak() {
  "$python" - "$run" "$build/data" "$1" <<'PY'
import resource, subprocess, sys
run, data, projects = sys.argv[1:]
done = subprocess.run([run, "--data", data, "--list", projects], stdout=subprocess.DEVNULL)
if done.returncode != 0:
    sys.exit("qn7-run ended with status %d" % done.returncode)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
PY
}
first=$(peak "$work/first.list")
all=$(peak "$work/stock/stock.list")
grown=$(( (all - first) / 1024 ))
echo "300 projects over $sites sites: $(( all / 1024 )) MB at the peak, $grown MB more than over the first 30"
[ "$grown" -lt 64 ] || { echo "the kept climates grew the process by $grown MB: past their bound"; exit 1; }
