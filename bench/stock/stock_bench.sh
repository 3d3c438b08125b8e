#!/usr/bin/env bash
# A building stock through GNU parallel on this machine's cores, as docs/batch.md runs one:
# projects a second, and a second per core, against the goal of 100 a second per core; and a
# second of processor time, which the machine's other work does not change; and the peak memory of a
# process. Every record is
# checked as valid JSON (Python's json module) and, for a sample of the projects run one at a
# time, equal to the record of that run; the same stock is run again with its list in the
# variants' order (the sites at random) and must give the same records.
#
#   stock_bench.sh BUILD_FOLDER SOURCE_FOLDER [PROJECTS (10000)] [SAMPLE (500)] [CORES (all)] [PER_CALL]
#
# PER_CALL is the projects a call of qn7-run takes (parallel -n): by default one slice a core,
# each call's start-up and first site shared by the most projects (on a stock of 2 000 on 15
# cores, load 13-15: 1.68-1.72 s one slice a core, 1.79 s two, 1.90-2.44 s four).
set -euo pipefail
build=$1
source=$2
count=${3:-10000}
sample=${4:-500}
cores=${5:-$(nproc)}
perCall=${6:-$(( (count + cores - 1) / cores ))}
run="$build/qn7-run"
data="$build/data"
command -v parallel >/dev/null || { echo "GNU parallel is not installed (scripts/install-deps installs it)"; exit 1; }
[ -x "$run" ] || { echo "no $run"; exit 1; }
[ "$sample" -le "$count" ] || sample=$count
work=$(mktemp -d "${TMPDIR:-/tmp}/qn7-stock-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
now() { date +%s.%N; }
rate() { python3 -c "import sys; n, t, c = map(float, sys.argv[1:]); print('%.1f' % (n / t / c))" "$@"; }

# The stock, made in slices side by side (each slice a folder and a list of its own).
start=$(now)
slices=$(( cores < count ? cores : count ))
seq 0 $(( slices - 1 )) | parallel -j "$cores" \
  'first=$(( {} * '"$count"' / '"$slices"' )); next=$(( ({} + 1) * '"$count"' / '"$slices"' ));' \
  "'$build/qn7_stock' --seed 10000 --data '$data' --first \$first \$(( next - first )) '$work/stock/{}' >/dev/null"
for k in $(seq 0 $(( slices - 1 ))); do cat "$work/stock/$k/stock.list"; done > "$work/stock.list"
made=$(now)
[ "$(wc -l < "$work/stock.list")" -eq "$count" ] || { echo "the stock holds $(wc -l < "$work/stock.list") projects, not $count"; exit 1; }
echo "stock: $count projects made in $(python3 -c "print('%.1f' % ($made - $start))") s ($(du -sh "$work/stock" | cut -f1))"

# The whole stock through GNU parallel, PER_CALL projects a call, one call a core at a time: the
# wall time, and the processor time of all calls (user and system), which the machine's other
# work does not lengthen as it lengthens the wall time; and each call's peak resident memory
# (GNU time), of which the largest and the mean in MB.
[ -x /usr/bin/time ] || { echo "no /usr/bin/time (scripts/install-deps installs it)"; exit 1; }
TIMEFORMAT='%R %U %S'
through_parallel() {
  local list=$1 out=$2 peaks=$3 times
  mkdir -p "$peaks"
  times=$( { time parallel -j "$cores" -n "$perCall" /usr/bin/time -f %M -o "$peaks/{#}" "$run" --data "$data" {} \
    :::: "$list" > "$out"; } 2>&1 )
  read -r wall user system <<< "$times"
  echo "$wall $(python3 -c "print('%.3f' % ($user + $system))") $(for f in "$peaks"/*; do tail -n 1 "$f"; done |
    python3 -c "import sys; k = [int(l) for l in sys.stdin]; print('%.0f %.0f' % (max(k) / 1024, sum(k) / len(k) / 1024))")"
}
loadBefore=$(cut -d' ' -f1 /proc/loadavg)
read -r seconds cpuSeconds peakMB meanMB <<< "$(through_parallel "$work/stock.list" "$work/parallel.jsonl" "$work/peaks")"
loadAfter=$(cut -d' ' -f1 /proc/loadavg)
# The same stock in the variants' order, the sites at random.
sort "$work/stock.list" > "$work/variant-order.list"
read -r randomSeconds randomCpuSeconds randomPeakMB randomMeanMB <<< \
  "$(through_parallel "$work/variant-order.list" "$work/variant-order.jsonl" "$work/variant-order-peaks")"

# The sample, each project alone, one after the other; evenly spread over the stock.
awk -v n="$count" -v s="$sample" 'NR % int(n / s) == 0' "$work/stock.list" | head -n "$sample" > "$work/sample.list"
start=$(now)
while IFS= read -r project; do
  "$run" --data "$data" "$project"
done < "$work/sample.list" > "$work/alone.jsonl"
aloneSeconds=$(python3 -c "print('%.3f' % ($(now) - $start))")
# One process over a slice of the list on one core: the rate of a core without start-up costs
# shared out and without neighbours.
head -n "$(( count < 500 ? count : 500 ))" "$work/stock.list" > "$work/one-core.list"
start=$(now)
"$run" --data "$data" --list "$work/one-core.list" > /dev/null
oneCoreSeconds=$(python3 -c "print('%.3f' % ($(now) - $start))")

python3 "$source/scripts/stock-records-check" --expect-ok --list "$work/stock.list" "$work/alone.jsonl" "$work/parallel.jsonl"
python3 "$source/scripts/stock-records-check" --expect-ok --list "$work/stock.list" "$work/parallel.jsonl" "$work/variant-order.jsonl"
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) (the other work on it shares the cores); $loadBefore before the run by site, $loadAfter after it (its own $cores calls included)"
echo "one at a time: $(wc -l < "$work/sample.list") projects, a process each, in $aloneSeconds s: $(rate "$(wc -l < "$work/sample.list")" "$aloneSeconds" 1) projects/s"
echo "one process on one core: $(wc -l < "$work/one-core.list") projects in $oneCoreSeconds s: $(rate "$(wc -l < "$work/one-core.list")" "$oneCoreSeconds" 1) projects/s"
echo "GNU parallel, the sites in the variants' order: $count projects in $randomSeconds s: $(rate "$count" "$randomSeconds" 1) projects/s, $(rate "$count" "$randomSeconds" "$cores") per core; $(rate "$count" "$randomCpuSeconds" 1) per processor second; peak memory a process $randomPeakMB MB at most, $randomMeanMB MB on average"
echo "GNU parallel, $perCall projects a call: $count projects on $cores cores in $seconds s: $(rate "$count" "$seconds" 1) projects/s, $(rate "$count" "$seconds" "$cores") projects/s per core (goal 100); $(rate "$count" "$cpuSeconds" 1) per processor second; peak memory a process $peakMB MB at most, $meanMB MB on average"
