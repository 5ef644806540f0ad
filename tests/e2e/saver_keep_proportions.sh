#!/usr/bin/env bash
# A camera-sized photo (4000 x 3000) with Keep proportions on, full screen on a 1280 x 720
# screen: shown whole, 960 x 720 from x 160 to 1119, with the background beside it.
set -u
export GLIMMER_SCREEN=1280x720
. "$(dirname "$0")/lib/wine-session.sh" "$1"

key='Software\Glimmerbox\E2E Keep Proportions'
"$E2E_WINE" reg delete "HKCU\\$key" /f >/dev/null 2>&1 || true
saver="$E2E_TMP/keep.scr"
"$E2E_WINE" "$E2E_BUILD/bin/e2e_pack.exe" "$E2E_BUILD/bin/saver.exe" "$saver" \
  "E2E Keep Proportions" 30 0000FF 0000FF --keep-proportions 4000x3000:FFFF00.jpg \
  >"$E2E_TMP/pack.log" 2>&1 || e2e_fail "packing: $(cat "$E2E_TMP/pack.log")"

# JPEG keeps a plain colour to within a few levels.
near() { # #RRGGBB #RRGGBB
  local a=$1 b=$2 i
  for i in 1 3 5; do
    local d=$((16#${a:i:2} - 16#${b:i:2}))
    [ "${d#-}" -le 6 ] || return 1
  done
}
pixel_near() { # file x y #RRGGBB
  local got
  got=$(e2e_pixel "$1" "$2" "$3")
  near "$got" "$4" || e2e_fail "pixel $2,$3 is $got, not near $4"
}

xdotool mousemove 640 360
e2e_start "$saver" /s
e2e_wait_window "E2E Keep Proportions" >/dev/null
shot="$E2E_TMP/kept.png"
for _ in $(seq 60); do
  e2e_screenshot "$shot"
  near "$(e2e_pixel "$shot" 640 360)" "#FFFF00" && break
  sleep 0.05
done
# The photo's edges where the rule puts them: the whole height, 160 pixels in from each side.
for point in "160 0" "1119 0" "160 719" "1119 719" "640 360"; do
  # shellcheck disable=SC2086
  pixel_near "$shot" $point "#FFFF00"
done
# The background beside it, on both sides, top to bottom.
for point in "159 360" "1120 360" "0 0" "1279 719"; do
  # shellcheck disable=SC2086
  pixel_near "$shot" $point "#0000FF"
done

xdotool mousemove 660 360
e2e_wait_exit 5 || e2e_fail "the saver ended with an error"
[ "$(e2e_reg_value "$key" KeepProportions)" = "0x1" ] || e2e_fail "KeepProportions not stored as 1"
"$E2E_WINE" reg delete "HKCU\\$key" /f >/dev/null 2>&1 || true
echo "PASS saver_keep_proportions"
