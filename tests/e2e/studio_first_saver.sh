#!/usr/bin/env bash
# A first saver made with Studio alone, as a user makes it: studio.exe started with three
# pictures, the title typed, Ctrl+S answered in the Save As dialog by keys, File Make
# Installer with the names it proposes; the installer run with Enter and the installed
# saver started with /s, its first picture on the screen. Studio's saver is the file
# glimmerpack saver writes from the same pictures with Studio's defaults for a new saver
# (photos fitted to 3840 x 2160 and stripped), byte for byte.
#   studio_first_saver.sh BUILD_DIR   (the win64 build tree)
set -u
work=$(cd "$1" && pwd)/e2e/studio_first_saver
mkdir -p "$work"
# A prefix of its own: installing writes into its Windows directory and registry.
export GLIMMER_WINEPREFIX=$work/wineprefix
. "$(dirname "$0")/lib/wine-session.sh" "$1"
pack=$E2E_BUILD/../native/bin/glimmerpack
title="First Show"

# A bitmap kept as it is (first, all green, for the screen), a JPEG with a comment that
# stripping removes, a PNG larger than 3840 x 2160 that fitting scales down.
pictures=("$E2E_TMP/one.bmp" "$E2E_TMP/two.jpg" "$E2E_TMP/three.png")
"$E2E_CONVERT" -size 320x200 xc:'#00FF00' BMP3:"${pictures[0]}" &&
  "$E2E_CONVERT" -size 640x480 gradient:red-blue -set comment 'taken by somebody' "${pictures[1]}" &&
  "$E2E_CONVERT" -size 4000x2250 xc:orange "${pictures[2]}" || e2e_fail "making the pictures"
windows_paths=()
for picture in "${pictures[@]}"; do windows_paths+=("$(winepath -w "$picture" 2>/dev/null)"); done

e2e_start "$E2E_BUILD/bin/studio.exe" "${windows_paths[@]}"
window=$(e2e_wait_window "\\*Untitled - Glimmerbox Studio" 20)
e2e_focus "$window"
e2e_key alt+t  # the title field, its text selected
e2e_type "$title"
e2e_key ctrl+s
e2e_focus "$(e2e_wait_window "Save As" 10)"
saver="$E2E_TMP/first.scr"
e2e_key ctrl+a
e2e_type "$(winepath -w "$saver" 2>/dev/null)"
e2e_key Return
e2e_wait_window "first.scr - Glimmerbox Studio" 10 >/dev/null
e2e_screenshot "$work/saved.png"

"$pack" saver -o "$E2E_TMP/reference.scr" --image "$E2E_BUILD/bin/saver.exe" --title "$title" \
  --fit 3840x2160 --strip-metadata "${pictures[@]}" >"$E2E_TMP/pack.log" 2>&1 ||
  e2e_fail "glimmerpack saver: $(cat "$E2E_TMP/pack.log")"
# What inspect shows after its first line, which names the file.
contents() { "$pack" inspect "$1" 2>&1 | tail -n +2; }
contents "$saver" >"$E2E_TMP/studio.txt"
contents "$E2E_TMP/reference.scr" >"$E2E_TMP/reference.txt"
diff -u "$E2E_TMP/reference.txt" "$E2E_TMP/studio.txt" ||
  e2e_fail "inspect shows other content in Studio's saver than in glimmerpack's"
cmp "$E2E_TMP/reference.scr" "$saver" || e2e_fail "Studio's saver differs from glimmerpack's"

e2e_key alt+f i
e2e_wait_window "Make Installer" 10 >/dev/null
e2e_key Return
e2e_focus "$(e2e_wait_window "Glimmerbox Studio" 10)"
e2e_key Return
e2e_focus "$window"
e2e_key alt+F4
e2e_wait_exit 10 || e2e_fail "Studio ended with an error"
installer="$E2E_TMP/first Setup.exe"
[ -f "$installer" ] || e2e_fail "no installer beside the saver: $(ls "$E2E_TMP")"

# The installer proposes the Windows directory; Enter installs, Enter confirms.
installed=$WINEPREFIX/drive_c/windows/first.scr
rm -f "$installed"
"$E2E_WINE" reg delete 'HKCU\Control Panel\Desktop' /v SCRNSAVE.EXE /f >/dev/null 2>&1
e2e_start "$installer"
e2e_focus "$(e2e_wait_window "$title Setup" 20)"
e2e_key Return
# The message box bears the installer's caption.
e2e_wait_count "$title Setup" 2 || e2e_fail "no message after Install"
e2e_screenshot "$work/installed.png"
e2e_key Return
e2e_wait_exit 10 || e2e_fail "the installer ended with an error"
cmp "$saver" "$installed" || e2e_fail "the installed saver is not the one Studio saved"

# The installed saver as the system starts it: full screen, the green bitmap first.
value=$(e2e_reg_value 'Control Panel\Desktop' SCRNSAVE.EXE)
[ -n "$value" ] || e2e_fail "the installer set no SCRNSAVE.EXE"
e2e_mouse_move 500 400
e2e_start "$value" /s
e2e_wait_window "$title" 20 >/dev/null
e2e_wait_pixel 512 384 "#00FF00" "$work/show.png" ||
  e2e_fail "the installed saver shows $(e2e_pixel "$work/show.png" 512 384), not its first picture"
e2e_mouse_move 520 400
e2e_wait_exit 10 || e2e_fail "the installed saver ended with an error"
echo "studio_first_saver: ok"
