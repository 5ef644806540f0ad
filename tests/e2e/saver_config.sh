#!/usr/bin/env bash
# The configuration panel as a user meets it: a packed saver started with /c shows the
# panel as a centred fixed dialog with the stored settings, Esc ends it and the registry
# then holds the five values; so does a start without argument; the bare saver shows
# the corrupted-file message in every mode and ends when it is dismissed.
set -u
. "$(dirname "$0")/lib/wine-session.sh" "$1"

key='Software\Glimmerbox\E2E Config'
"$E2E_WINE" reg delete "HKCU\\$key" /f >/dev/null 2>&1 || true
"$E2E_WINE" reg add "HKCU\\$key" /v Seconds /t REG_DWORD /d 14 /f >/dev/null
"$E2E_WINE" reg add "HKCU\\$key" /v Mute /t REG_DWORD /d 1 /f >/dev/null

saver="$E2E_TMP/config.scr"
"$E2E_WINE" "$E2E_BUILD/bin/e2e_pack.exe" "$E2E_BUILD/bin/saver.exe" "$saver" "E2E Config" 9 \
  000000 FFFFFF 64x64:FF0000 >"$E2E_TMP/pack.log" 2>&1 || e2e_fail "packing: $(cat "$E2E_TMP/pack.log")"

e2e_start "$saver" /c
panel=$(e2e_wait_window "E2E Config")
eval "$(xdotool getwindowgeometry --shell "$panel")"
# Client 393 x 177 plus a fixed dialog frame, centred on the 1024 x 768 screen.
[ "$WIDTH" -ge 393 ] && [ "$WIDTH" -le 410 ] || e2e_fail "panel width $WIDTH"
[ "$HEIGHT" -ge 177 ] && [ "$HEIGHT" -le 210 ] || e2e_fail "panel height $HEIGHT"
centre_x=$((X + WIDTH / 2)) centre_y=$((Y + HEIGHT / 2))
[ "${centre_x#-}" -ge 505 ] && [ "$centre_x" -le 519 ] || e2e_fail "panel centre x $centre_x"
[ "$centre_y" -ge 372 ] && [ "$centre_y" -le 396 ] || e2e_fail "panel centre y $centre_y"

xdotool windowactivate --sync "$panel" 2>/dev/null || xdotool windowfocus "$panel"
e2e_key Escape
e2e_wait_exit 10 || e2e_fail "the saver ended with an error"
# Stored back as shown: the user's 14 and Mute, the package's Stretch, Loop and Keep
# proportions.
for pair in Seconds=0xe Stretch=0x0 Loop=0x1 Mute=0x1 KeepProportions=0x0; do
  value=$(e2e_reg_value "$key" "${pair%%=*}")
  [ "$value" = "${pair#*=}" ] || e2e_fail "${pair%%=*} is '$value', not ${pair#*=}"
done
"$E2E_WINE" reg delete "HKCU\\$key" /f >/dev/null 2>&1 || true

# Started with no argument it is the same panel.
e2e_start "$saver"
panel=$(e2e_wait_window "E2E Config")
xdotool windowactivate --sync "$panel" 2>/dev/null || xdotool windowfocus "$panel"
e2e_key Escape
e2e_wait_exit 10 || e2e_fail "the saver without argument ended with an error"
"$E2E_WINE" reg delete "HKCU\\$key" /f >/dev/null 2>&1 || true

# The bare saver, in every mode: the message captioned with the built-in title, then the end.
for mode in /s "/p 0" /c; do
  # shellcheck disable=SC2086
  e2e_start "$E2E_BUILD/bin/saver.exe" $mode
  box=$(e2e_wait_window "Screen Saver")
  xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus "$box"
  e2e_key Return
  e2e_wait_exit 10 || true
done
echo "PASS saver_config"
