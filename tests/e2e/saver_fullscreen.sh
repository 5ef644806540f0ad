#!/usr/bin/env bash
# A full-screen run as the system starts it: picture 0 centred on the gradient right away,
# picture 1 one interval later, the end on a 6-pixel mouse move with the settings stored
# and no temporary file left; then a preview embedded in a window of another program,
# which ends when that window is closed.
set -u
. "$(dirname "$0")/lib/wine-session.sh" "$1"

key='Software\Glimmerbox\E2E Full Screen'
"$E2E_WINE" reg delete "HKCU\\$key" /f >/dev/null 2>&1 || true
temp=$("$E2E_WINE" cmd /c echo %TEMP% 2>/dev/null | tr -d '\r')
temp_unix=$(WINEDEBUG=-all winepath -u "$temp" 2>/dev/null || true)

saver="$E2E_TMP/fullscreen.scr"
"$E2E_WINE" "$E2E_BUILD/bin/e2e_pack.exe" "$E2E_BUILD/bin/saver.exe" "$saver" "E2E Full Screen" 2 \
  000000 FFFFFF 200x100:FF0000 200x100:0000FF >"$E2E_TMP/pack.log" 2>&1 ||
  e2e_fail "packing: $(cat "$E2E_TMP/pack.log")"

pixel_is() { # file x y #RRGGBB
  local got
  got=$(e2e_pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || e2e_fail "pixel $2,$3 of $(basename "$1") is $got, not $4"
}

xdotool mousemove 500 400
e2e_start "$saver" /s
e2e_wait_window "E2E Full Screen" >/dev/null
shown=$(date +%s%N)
# Picture 0 is prepared off the window's thread and follows the window at once.
for _ in $(seq 40); do
  e2e_screenshot "$E2E_TMP/first.png"
  [ "$(e2e_pixel "$E2E_TMP/first.png" 512 384)" = "#FF0000" ] && break
  sleep 0.05
done
# Picture 0 (red, 200 x 100) centred on 1024 x 768: from 412,334 to 611,433.
pixel_is "$E2E_TMP/first.png" 512 384 "#FF0000"
pixel_is "$E2E_TMP/first.png" 413 335 "#FF0000"
pixel_is "$E2E_TMP/first.png" 610 432 "#FF0000"
# The gradient around it: black along the top, white along the bottom.
pixel_is "$E2E_TMP/first.png" 512 0 "#000000"
pixel_is "$E2E_TMP/first.png" 512 767 "#FFFFFF"
pixel_is "$E2E_TMP/first.png" 300 384 "$(e2e_pixel "$E2E_TMP/first.png" 700 384)"

# Picture 1 (blue) follows one interval, 2 s, after the start: not before 1.5 s, and
# within 4 s even on a busy machine.
changed=
for _ in $(seq 60); do
  e2e_screenshot "$E2E_TMP/second.png"
  if [ "$(e2e_pixel "$E2E_TMP/second.png" 512 384)" = "#0000FF" ]; then changed=$(date +%s%N); break; fi
  sleep 0.05
done
[ -n "$changed" ] || e2e_fail "picture 1 did not follow"
elapsed=$(((changed - shown) / 1000000))
[ "$elapsed" -ge 1500 ] && [ "$elapsed" -le 4000 ] || e2e_fail "picture 1 after ${elapsed} ms"

# A move of 6 pixels ends it.
xdotool mousemove 506 400
e2e_wait_exit 3 || e2e_fail "the saver ended with an error"
for pair in Seconds=0x2 Stretch=0x0 Loop=0x1 Mute=0x0; do
  value=$(e2e_reg_value "$key" "${pair%%=*}")
  [ "$value" = "${pair#*=}" ] || e2e_fail "${pair%%=*} is '$value', not ${pair#*=}"
done
if [ -n "$temp_unix" ] && ls "$temp_unix"/SS* >/dev/null 2>&1; then
  e2e_fail "temporary files left: $(ls "$temp_unix"/SS*)"
fi
"$E2E_WINE" reg delete "HKCU\\$key" /f >/dev/null 2>&1 || true

# The preview draws into the window it is given and ends with that window.
"$E2E_WINE" "$E2E_BUILD/bin/e2e_preview_host.exe" 'Z:'"$(echo "$E2E_TMP/host.txt" | tr / '\\')" \
  >/dev/null 2>&1 &
host_pid=$!
for _ in $(seq 100); do [ -s "$E2E_TMP/host.txt" ] && break; sleep 0.1; done
handle=$(head -n 1 "$E2E_TMP/host.txt" | tr -d '\r\n')
[ -n "$handle" ] || e2e_fail "the preview host gave no window"
e2e_start "$saver" /p "$handle"
host=$(e2e_wait_window "Preview Host")
for _ in $(seq 50); do grep -q '^child' "$E2E_TMP/host.txt" && break; sleep 0.1; done
# The saver's window fills the 152 x 112 preview area as its visible child. What it draws
# there is checked in-process: Wine shows no pixels of another program's child window.
child=$(grep '^child' "$E2E_TMP/host.txt" | tr -d '\r')
[ "$child" = "child 152 112 visible" ] || e2e_fail "the preview's child: '$child'"
kill -0 "$E2E_PID" || e2e_fail "the preview ended early"
xdotool windowactivate --sync "$host" 2>/dev/null || xdotool windowfocus --sync "$host"
e2e_key alt+F4
for _ in $(seq 50); do kill -0 "$host_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$host_pid" 2>/dev/null && e2e_fail "the preview host did not close"
e2e_wait_exit 5 || e2e_fail "the preview ended with an error"
echo "PASS saver_fullscreen"
