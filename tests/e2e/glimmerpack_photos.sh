#!/usr/bin/env bash
# glimmerpack.exe under Wine on a photo as a phone leaves it (made by the native
# glimmer-photo-fixture: 640 x 480 stored, EXIF orientation 6, GPS position, serial number,
# XMP, IPTC byline): by default a warning that names it and the photo kept byte for byte;
# --strip-metadata turns it upright by moving its blocks and stores it without metadata;
# --fit scales it down, upright, and keeps its metadata. The stored pictures are read back
# with ImageMagick.
#   glimmerpack_photos.sh BUILD_DIR   (the win64 build tree)
set -euo pipefail
work=$(cd "$1" && pwd)/e2e/glimmerpack_photos
rm -rf "$work"
mkdir -p "$work"
. "$(dirname "$0")/lib/wine-session.sh" "$1"
native=$E2E_BUILD/../native/bin
photo=$work/turned.jpg
"$native/glimmer-photo-fixture" "$photo" 640 480 6 ||
  e2e_fail "build the native tree first (glimmer-photo-fixture)"
windows() { printf 'Z:%s' "${1//\//\\}"; }

pack() { # options... -> $work/out.scr, with glimmerpack.exe's lines in pack.out and pack.err
  "$E2E_WINE" "$E2E_BUILD/bin/glimmerpack.exe" saver -o "$(windows "$work/out.scr")" --title T \
    --image "$(windows "$E2E_BUILD/bin/saver.exe")" "$@" "$(windows "$photo")" \
    >"$work/pack.out" 2>"$work/pack.err" </dev/null ||
    e2e_fail "glimmerpack.exe $*: $(cat "$work/pack.err")"
  sed -i 's/\r$//' "$work/pack.out" "$work/pack.err"
}
stored() { # -> the saver's picture 0 in $work/stored.jpg
  local line
  line=$("$native/glimmerpack" inspect "$work/out.scr" | grep '^picture 0: ')
  read -r size at < <(sed -E 's/^picture 0: ([0-9]+) bytes at ([0-9]+).*/\1 \2/' <<<"$line")
  tail -c +$((at + 1)) "$work/out.scr" | head -c "$size" >"$work/stored.jpg"
}
info() { "$E2E_CONVERT" "$work/stored.jpg" -format "$1" info:; }
summary() { grep '^pictures: ' "$work/pack.out"; }

pack
[ "$(cat "$work/pack.err")" = "glimmerpack: warning: $(windows "$photo") carries a location, a camera serial number and a person's name (--strip-metadata removes them)" ] ||
  e2e_fail "default: not the one warning: $(cat "$work/pack.err")"
stored
cmp -s "$photo" "$work/stored.jpg" || e2e_fail "default: the photo was not kept byte for byte"

pack --strip-metadata
[ ! -s "$work/pack.err" ] || e2e_fail "stripped: $(cat "$work/pack.err")"
summary | grep -q ', 1 stripped; ' || e2e_fail "stripped: $(summary)"
stored
[ "$(info '%wx%h')" = 480x640 ] || e2e_fail "stripped: stored at $(info '%wx%h'), not turned to 480x640"
[ -z "$(info '%[EXIF:*]')" ] || e2e_fail "stripped: EXIF left: $(info '%[EXIF:*]')"
# The blocks were moved, not decoded and encoded again: the pixels are the original's,
# turned a quarter clockwise (only the colour's upsampling at block edges may differ).
difference=$("$E2E_CONVERT" "$photo" -rotate 90 "$work/stored.jpg" -metric PSNR -compare \
  -format '%[distortion]' info: 2>/dev/null || true)
awk -v d="$difference" 'BEGIN { exit !(d == "inf" || d + 0 > 40) }' ||
  e2e_fail "stripped: the turned pixels differ from the original's (PSNR $difference)"

pack --fit 320x320
summary | grep -q ', 1 scaled, 0 stripped; ' || e2e_fail "fitted: $(summary)"
grep -q 'carries a location' "$work/pack.err" || e2e_fail "fitted: no warning: $(cat "$work/pack.err")"
stored
[ "$(info '%wx%h')" = 240x320 ] || e2e_fail "fitted: stored at $(info '%wx%h'), not 240x320"
[ "$(info '%[EXIF:Orientation]')" = 1 ] || e2e_fail "fitted: orientation $(info '%[EXIF:Orientation]')"
echo "glimmerpack.exe: photo warned about, stripped losslessly upright, fitted upright"
