#!/usr/bin/env bash
# Studio as a user meets it: studio.exe started with a saver opens it in its window,
# captioned with the file's name; the title typed by keyboard marks the caption, Ctrl+S
# saves it (inspect then shows the new title), File Make Installer with the names it
# proposes writes an installer of that saver, and Alt+F4 ends without a question. With
# unsaved changes Alt+F4 asks Save / Don't Save / Cancel: Esc keeps the window, N ends
# it and the file stays as it was. No work folder is left in the temporary directory.
#   studio_start.sh BUILD_DIR   (the win64 build tree)
set -u
. "$(dirname "$0")/lib/wine-session.sh" "$1"
pack=$E2E_BUILD/../native/bin/glimmerpack
# The opened saver's files wait in a work folder of the user's temporary directory.
temp=$("$E2E_WINE" cmd /c echo %TEMP% 2>/dev/null | tr -d '\r')
temp=$(winepath -u "$temp" 2>/dev/null)
[ -d "$temp" ] || e2e_fail "no temporary directory: $temp"
work_folders() { find "$temp" -maxdepth 1 -name 'glimmer-*' -newer "$E2E_TMP" 2>/dev/null; }

saver="$E2E_TMP/first.scr"
"$E2E_WINE" "$E2E_BUILD/bin/e2e_pack.exe" "$E2E_BUILD/bin/saver.exe" "$saver" "E2E Studio" 9 \
  000000 FFFFFF 64x48:FF0000 32x32:00FF00 >"$E2E_TMP/pack.log" 2>&1 ||
  e2e_fail "packing: $(cat "$E2E_TMP/pack.log")"
title_of() { "$pack" inspect "$saver" | sed -n 's/^ *Title  *//p' | head -n 1; }
[ -n "$(title_of)" ] || e2e_fail "inspect shows no title: $("$pack" inspect "$saver")"

wait_caption() { # caption: the window of that caption appears
  e2e_wait_window "$1" 10 >/dev/null
}
start_with_saver() {
  e2e_start "$E2E_BUILD/bin/studio.exe" "$(winepath -w "$saver" 2>/dev/null)"
  window=$(e2e_wait_window "first.scr - Glimmerbox Studio" 20)
  e2e_focus "$window"
}
type_title() { # the title field reached by its label's mnemonic, which selects its text
  e2e_key alt+t
  e2e_type "$1"
}

start_with_saver
type_title "Typed title"
wait_caption "\\*first.scr - Glimmerbox Studio"
e2e_key ctrl+s
wait_caption "first.scr - Glimmerbox Studio"
[ "$(title_of)" = '"Typed title"' ] || e2e_fail "the saved title is $(title_of)"
e2e_key alt+f i
e2e_wait_window "Make Installer" 10 >/dev/null
e2e_key Return
done_message=$(e2e_wait_window "Glimmerbox Studio" 10)
e2e_focus "$done_message"
e2e_key Return
installer="$E2E_TMP/first Setup.exe"
[ -f "$installer" ] || e2e_fail "no installer beside the saver: $(ls "$E2E_TMP")"
"$pack" inspect "$installer" >"$E2E_TMP/setup.txt" 2>&1 || e2e_fail "inspect: $(cat "$E2E_TMP/setup.txt")"
grep -q 'SaverFileName *"first.scr"' "$E2E_TMP/setup.txt" &&
  grep -q 'SaverTitle *"Typed title"' "$E2E_TMP/setup.txt" ||
  e2e_fail "the installer's names: $(cat "$E2E_TMP/setup.txt")"
e2e_focus "$window"

e2e_key alt+F4
e2e_wait_exit 10 || e2e_fail "Studio ended with an error"

start_with_saver
type_title "Not saved"
wait_caption "\\*first.scr - Glimmerbox Studio"
e2e_key alt+F4
question=$(e2e_wait_window "Glimmerbox Studio" 10)
e2e_focus "$question"
e2e_key Escape
sleep 0.5
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "Studio ended although Cancel was chosen"
wait_caption "\\*first.scr - Glimmerbox Studio"
e2e_key alt+F4
question=$(e2e_wait_window "Glimmerbox Studio" 10)
e2e_focus "$question"
e2e_key alt+n
e2e_wait_exit 10 || e2e_fail "Studio ended with an error"
[ "$(title_of)" = '"Typed title"' ] ||
  e2e_fail "the file changed without Save: title '$(title_of)'"
[ -z "$(work_folders)" ] || e2e_fail "work folders left behind: $(work_folders)"
echo "studio_start: ok"
