#!/usr/bin/env bash
# glimmerpack's peak memory for folders of 24 MP photos (6000 x 4000, made by
# glimmer-photo-fixture) composed with --fit 3840x2160 --strip-metadata: every photo is
# decoded, scaled and encoded again, one after the other. Measured for 20 and for 200
# photos next to one photo's pixels (6000 x 4000 x 4 bytes): the peak must not grow with
# the folder.
#
#   benchmarks/glimmerpack_photo_memory.sh [GLIMMERPACK] [WORKDIR]
# As glimmerpack_strip_vs_cat.sh; the photos are hard links to one file.
set -euo pipefail
. "$(dirname "$0")/timing.sh"
bench_setup bench-photo-memory "$@"

"$fixture" "$work/photo.jpg" 6000 4000
echo "one photo's pixels: $((6000 * 4000 * 4 / 1048576)) MiB"
for count in 20 200; do
  rm -rf "$work/photos"
  mkdir "$work/photos"
  for i in $(seq -w "$count"); do ln "$work/photo.jpg" "$work/photos/p$i.jpg"; done
  fit="$pack saver -o $work/out.scr --title Bench --image $image --fit 3840x2160 --strip-metadata $work/photos/*.jpg"
  start=$(date +%s.%N)
  peak=$(peak_kib sh -c "exec $fit")
  seconds=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
  echo "$count photos: glimmerpack peak memory $((peak / 1024)) MiB, $seconds s"
done
