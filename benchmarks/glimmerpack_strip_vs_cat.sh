#!/usr/bin/env bash
# glimmerpack --strip-metadata against cat: composes a saver file of 48 photos of about
# 10 MB (24 MP with EXIF, XMP, IPTC and a comment, made by glimmer-photo-fixture) without
# their metadata, and has cat write the bare image and the same files to the same disk.
# Five runs of each in turn, each starting with nothing pending on the disk and ending
# with the output synced; the medians count. Prints both, their ratio (goal: at most
# 1.2) and glimmerpack's peak memory.
#
#   benchmarks/glimmerpack_strip_vs_cat.sh [GLIMMERPACK] [WORKDIR]
# GLIMMERPACK defaults to the release build of make dist; glimmer-photo-fixture is taken
# from beside it or from build/native. WORKDIR (default: a new folder under out/) must be
# on the disk to measure.
set -euo pipefail
. "$(dirname "$0")/timing.sh"
bench_setup bench-strip "$@"

"$fixture" "$work/photo.jpg" 6000 4000
for i in $(seq -w 48); do cp "$work/photo.jpg" "$work/p$i.jpg"; done
rm "$work/photo.jpg"

strip="$pack saver -o $work/out.scr --title Bench --image $image --strip-metadata $work/p*.jpg"
cat_times= pack_times=
for _ in 1 2 3 4 5; do
  cat_times+="$(run_seconds "cat $image $work/p*.jpg > $work/out.scr")"$'\n'
  pack_times+="$(run_seconds "$strip")"$'\n'
done
cat_s=$(median <<<"$cat_times")
pack_s=$(median <<<"$pack_times")
peak=$(peak_kib sh -c "exec $strip")
echo "48 photos of $(awk -v b="$(stat -c %s "$work/p01.jpg")" 'BEGIN { printf "%.1f", b / 1e6 }') MB, --strip-metadata:" \
  "cat ${cat_s} s, glimmerpack ${pack_s} s, ratio $(ratio "$pack_s" "$cat_s")," \
  "glimmerpack peak memory $((peak / 1024)) MiB"
