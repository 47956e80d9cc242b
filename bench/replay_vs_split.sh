#!/usr/bin/env bash
# The replay as a user meets it: `zadezorere-cli simulate` over 1 000 000 frames of the sample project (no
# output files), whole process, against the least any reader of the log does: awk splitting each line at
# its '#' (`awk -F# '{n+=length($2)}'`). CPU time (user + system) of each, in turns, medians; the figure
# is the median of the turns' ratios, held to at most 1.5.
#   bench/replay_vs_split.sh [CLI] [RUNS]   (CLI: build/release/zadezorere-cli, RUNS: 11)
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/release/zadezorere-cli}
runs=${2:-11}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The sample project's four received frames in turn, a millisecond apart, eight random bytes each.
awk 'BEGIN {
  srand(7); split("181 18FF1020 1A0 1A1", id, " ");
  for (i = 0; i < 1000000; i++) {
    t = 1700000000000000 + i * 1000;
    printf "(%d.%06d) can0 %s#%04X%04X%04X%04X\n", int(t / 1000000), t % 1000000, id[i % 4 + 1],
      int(rand() * 65536), int(rand() * 65536), int(rand() * 65536), int(rand() * 65536);
  }
}' > "$work/bus.log"

cpu() { # the command's user + system seconds
  /usr/bin/time -f '%U %S' -o "$work/time" "$@" > /dev/null 2>&1
  awk '{ printf "%.3f\n", $1 + $2 }' "$work/time"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: > "$work/replay"; : > "$work/split"; : > "$work/ratio"
for ((i = 0; i < runs; i++)); do
  r=$(cpu "$cli" simulate examples/Plant1 --can-log "$work/bus.log")
  s=$(cpu awk -F# '{n+=length($2)}' "$work/bus.log")
  echo "$r" >> "$work/replay"; echo "$s" >> "$work/split"
  awk -v r="$r" -v s="$s" 'BEGIN { if (s > 0) printf "%.3f\n", r / s }' >> "$work/ratio"
done
echo "replay (s, cpu): median $(median < "$work/replay"), min $(sort -n "$work/replay" | head -1), max $(sort -n "$work/replay" | tail -1)"
echo "split  (s, cpu): median $(median < "$work/split"), min $(sort -n "$work/split" | head -1), max $(sort -n "$work/split" | tail -1)"
echo "replay over split: median $(median < "$work/ratio") of $runs turns"
