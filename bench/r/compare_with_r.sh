#!/bin/sh
# zev-index beside the R way, in the same run, timed with /usr/bin/time -v
# (wall clock and peak memory). Run from the build folder after
#   ZEV_BENCH_DIR=/tmp/zev-bench bench/zev_bench_million --benchmark_filter=1000000
# has written the files (P.zev, G.zev, candidates-1000000.csv) there.
#   sh ../bench/r/compare_with_r.sh /tmp/zev-bench
set -e
dir=${1:-/tmp/zev-bench}
here=$(dirname "$0")
all=1,2,3,4,5,6,7,8,9,10
echo "== zev-index --score (1,000,000 candidates) --keep 1000 --json"
/usr/bin/time -v src/cli/zev-index --p "$dir/P.zev" --g "$dir/G.zev" --weights 1,1,1,1,1,1,1,1,1,1 \
  --criterion $all --objective $all --score "$dir/candidates-1000000.csv" --keep 1000 --json \
  > "$dir/ranking-zev.json" 2> "$dir/time-zev.txt"
grep -E "Elapsed|Maximum resident" "$dir/time-zev.txt"
echo "== R: read.csv, matrix product, order, write.csv"
/usr/bin/time -v Rscript "$here/score_candidates.R" "$dir" 1000000 2> "$dir/time-r.txt"
grep -E "Elapsed|Maximum resident" "$dir/time-r.txt"
ls -l "$dir/candidates-1000000.csv"
echo "== zev-index --kind subsets --top 0 --json (10 traits)"
/usr/bin/time -v src/cli/zev-index --p "$dir/P.zev" --g "$dir/G.zev" --weights 1.1,1.2,1.3,1.4,1.5,1.6,1.7,1.8,1.9,2 \
  --intensity 1.4 --criterion $all --objective $all --kind subsets --top 0 --json \
  > "$dir/subsets-zev.json" 2> "$dir/time-zev-subsets.txt"
grep -E "Elapsed|Maximum resident" "$dir/time-zev-subsets.txt"
echo "== R: every subset in a plain loop"
/usr/bin/time -v Rscript "$here/subsets.R" "$dir" 2> "$dir/time-r-subsets.txt"
grep -E "Elapsed|Maximum resident" "$dir/time-r-subsets.txt"
