#!/usr/bin/env bash
# glimmerpack against cat: composes a saver file of 48 pictures of 10 MB (480 MB) and
# has cat write the same bytes (bare image and pictures) to the same disk. Each run starts
# with nothing pending on the disk and ends with the output on it (sync of the file); the
# best of three counts. Prints both
# times, their ratio and glimmerpack's peak memory, also for pictures of 1 MB, to show
# that memory does not grow with the pictures.
#
#   benchmarks/glimmerpack_vs_cat.sh [GLIMMERPACK] [WORKDIR]
# GLIMMERPACK defaults to the release build of make dist; WORKDIR (default: a new
# folder under out/) must be on the disk to measure.
set -euo pipefail
. "$(dirname "$0")/timing.sh"
bench_setup bench-glimmerpack "$@"

pictures() { # count, MiB each: a small real JPEG followed by random bytes after its end
  # (the tool runs the saver's own checks on every picture, which read only up to the end)
  rm -f "$work"/p*.jpg
  convert -size 64x48 xc:'#336699' "$work/small.jpg"
  local small
  small=$(stat -c %s "$work/small.jpg")
  for i in $(seq -w "$1"); do
    { cat "$work/small.jpg"; head -c $(($2 * 1048576 - small)) /dev/urandom; } >"$work/p$i.jpg"
  done
  rm -f "$work/small.jpg"
}

best_of_three() { # command... -> seconds of the fastest run, output synced
  local best= t
  for _ in 1 2 3; do
    t=$(run_seconds "$@")
    best=$(awk -v a="$t" -v b="${best:-$t}" 'BEGIN { print (a < b ? a : b) }')
  done
  echo "$best"
}

compose="$pack saver -o $work/out.scr --title Bench --image $image $work/p*.jpg"
for size in 1 10; do
  pictures 48 "$size"
  cat_s=$(best_of_three "cat $image $work/p*.jpg > $work/out.scr")
  pack_s=$(best_of_three "$compose")
  peak=$(peak_kib sh -c "exec $compose")
  echo "48 pictures of $size MB: cat ${cat_s} s, glimmerpack ${pack_s} s," \
    "ratio $(ratio "$pack_s" "$cat_s")," \
    "glimmerpack peak memory $((peak / 1024)) MiB"
done
