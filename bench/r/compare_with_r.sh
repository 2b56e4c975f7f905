#!/bin/sh
# zev-index beside the R way, in the same run, timed with /usr/bin/time
# (wall clock and peak memory). Each command runs RUNS times (5 unless
# given), ZEV and R taking turns, and the median is reported: on a shared or
# virtual machine single runs vary by a third. Run from the build folder
# after
#   ZEV_BENCH_DIR=/tmp/zev-bench bench/zev_bench_million --benchmark_filter=1000000
# has written the files (P.zev, G.zev, candidates-1000000.csv) there.
#   sh ../bench/r/compare_with_r.sh /tmp/zev-bench [RUNS]
set -e
dir=${1:-/tmp/zev-bench}
runs=${2:-5}
here=$(dirname "$0")
all=1,2,3,4,5,6,7,8,9,10

# Times a command: appends "seconds kilobytes" to the file named first.
timed() {
    log=$1
    shift
    /usr/bin/time -f "%e %M" -o "$log.one" "$@"
    cat "$log.one" >> "$log"
}

# The median of the seconds in a log, and the largest peak memory.
summary() {
    sort -n "$1" | awk '{ s[NR] = $1; if ($2 > m) m = $2 } END { printf "median %.2f s (of %d runs: %.2f to %.2f s), peak memory %d MB\n", s[int((NR + 1) / 2)], NR, s[1], s[NR], m / 1024 }'
}

rm -f "$dir"/time-*.log
for k in $(seq "$runs"); do
    timed "$dir/time-zev.log" src/cli/zev-index --p "$dir/P.zev" --g "$dir/G.zev" --weights 1,1,1,1,1,1,1,1,1,1 \
        --criterion $all --objective $all --score "$dir/candidates-1000000.csv" --keep 1000 --json \
        > "$dir/ranking-zev.json"
    timed "$dir/time-r.log" Rscript "$here/score_candidates.R" "$dir" 1000000
    timed "$dir/time-zev-subsets.log" src/cli/zev-index --p "$dir/P.zev" --g "$dir/G.zev" \
        --weights 1.1,1.2,1.3,1.4,1.5,1.6,1.7,1.8,1.9,2 --intensity 1.4 --criterion $all --objective $all \
        --kind subsets --top 0 --json > "$dir/subsets-zev.json"
    timed "$dir/time-r-subsets.log" Rscript "$here/subsets.R" "$dir"
done
ls -l "$dir/candidates-1000000.csv"
echo "== zev-index --score (1,000,000 candidates) --keep 1000 --json: $(summary "$dir/time-zev.log")"
echo "== R: read.csv, matrix product, order, write.csv:              $(summary "$dir/time-r.log")"
echo "== zev-index --kind subsets --top 0 --json (10 traits):         $(summary "$dir/time-zev-subsets.log")"
echo "== R: every subset in a plain loop:                             $(summary "$dir/time-r-subsets.log")"
