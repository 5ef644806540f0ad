#!/usr/bin/env bash
# A full-screen run on two monitors side by side, 1280 x 800 and 1024 x 768 right of it:
# each shows the gradient from its own top to its own bottom edge with a centred picture
# in its own middle, the primary picture 0 and the second picture 1, and a 6-pixel move
# made on the second monitor ends the run.
set -u
. "$(dirname "$0")/lib/dual-session.sh" "$1"

key='Software\Glimmerbox\E2E Two Monitors'
"$E2E_WINE" reg delete "HKCU\\$key" /f >/dev/null 2>&1 || true
saver="$E2E_TMP/two_monitors.scr"
"$E2E_WINE" "$E2E_BUILD/bin/e2e_pack.exe" "$E2E_BUILD/bin/saver.exe" "$saver" "E2E Two Monitors" 30 \
  000000 FFFFFF 200x100:FF0000 200x100:0000FF >"$E2E_TMP/pack.log" 2>&1 ||
  e2e_fail "packing: $(cat "$E2E_TMP/pack.log")"

pixel_is() { # x y #RRGGBB what
  local got
  got=$(e2e_pixel "$E2E_TMP/shot.png" "$1" "$2")
  [ "$got" = "$3" ] || e2e_fail "$4: pixel $1,$2 is $got, not $3"
}

xdotool mousemove 1500 300
e2e_start "$saver" /s
e2e_wait_window "E2E Two Monitors" >/dev/null
sleep 0.5
e2e_screenshot "$E2E_TMP/shot.png"
size=$(identify -format '%wx%h' "$E2E_TMP/shot.png")
[ "$size" = 2304x800 ] || e2e_fail "the virtual screen is $size, not 2304x800"
# Primary, 1280 x 800: picture 0 (red) from 540,350 to 739,449; the gradient to row 799.
pixel_is 640 400 "#FF0000" "primary centre"
pixel_is 540 350 "#FF0000" "primary picture's top-left"
pixel_is 739 449 "#FF0000" "primary picture's bottom-right"
pixel_is 539 400 "$(e2e_pixel "$E2E_TMP/shot.png" 740 400)" "gradient left and right of it"
pixel_is 100 0 "#000000" "primary top"
pixel_is 100 799 "#FFFFFF" "primary bottom"
# Second, 1024 x 768 at 1280,0: picture 1 (blue) from 1692,334 to 1891,433; its own
# gradient ends white at its own bottom row, 767.
pixel_is 1792 384 "#0000FF" "second centre"
pixel_is 1692 334 "#0000FF" "second picture's top-left"
pixel_is 1891 433 "#0000FF" "second picture's bottom-right"
pixel_is 1300 0 "#000000" "second top"
pixel_is 1300 767 "#FFFFFF" "second bottom"
[ "$(e2e_pixel "$E2E_TMP/shot.png" 100 767)" != "#FFFFFF" ] ||
  e2e_fail "the primary gradient ends at the second monitor's height"

# Moves of 5 pixels keep it running, one of 6 on the second monitor ends it.
xdotool mousemove 1505 305
sleep 0.5
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "a move of 5 pixels ended the run"
xdotool mousemove 1506 300
e2e_wait_exit 5 || e2e_fail "the saver ended with an error"
"$E2E_WINE" reg delete "HKCU\\$key" /f >/dev/null 2>&1 || true
echo "PASS saver_two_monitors"
