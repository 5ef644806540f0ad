#!/usr/bin/env bash
# The installer as a new user meets it: setup.exe with a package appended, started
# under Wine in a private display; Enter installs; the success message is confirmed.
# Before that, inspect names both programs' version. Then the saver named by
# SCRNSAVE.EXE runs as the system starts it, with /s; a second run whose target cannot
# be replaced must report the error and leave the earlier file as it was; and with a
# Windows directory it cannot write to, the installer installs into the user's own folder.
# With "signed", the maker's way with a certificate: the saver is signed, composed into
# the installer, and the installer signed; the installed saver keeps its signature and
# shows its pictures (the runs after that are the same as unsigned and left out).
#   setup_install.sh BUILD_DIR [signed]   (the win64 build tree)
set -euo pipefail
signed=${2:-}
work=$(cd "$1" && pwd)/e2e/setup_install${signed:+_signed}
mkdir -p "$work"
# A prefix of its own: installing writes into its Windows directory and registry.
export GLIMMER_WINEPREFIX=$work/wineprefix
. "$(dirname "$0")/lib/wine-session.sh" "$1"
build=$E2E_BUILD WINE=$E2E_WINE prefix=$WINEPREFIX
setup_pid= target= locked=
# Whatever was made immutable is let go of again, whether it still exists or not.
unlock() {
  [ -z "$target" ] || chattr -i "$target" 2>/dev/null || true
  [ -z "$locked" ] || chattr -i "$locked" 2>/dev/null || true
}
trap 'unlock; e2e_cleanup' EXIT
fail() { e2e_fail "$@"; }

# The installer file: a real saver (two plain pictures on a black gradient) composed
# into an installer by the authoring tool, as a user would.
title="Glimmer Demo" name="Glimmer Demo.scr"
$WINE "$build/bin/e2e_pack.exe" "$build/bin/saver.exe" "$work/saver.scr" "$title" 2 \
  000000 000000 200x100:00FF00 200x100:FF00FF >"$work/pack.txt" 2>&1 ||
  fail "packing the saver: $(cat "$work/pack.txt")"
sign() { # file
  GLIMMER_SIGN_CERT=$work/certificate/cert.pem GLIMMER_SIGN_KEY=$work/certificate/key.pem \
    "$E2E_SCRIPTS/sign-windows-programs.sh" "$1" || fail "signing $1"
  osslsigncode verify -CAfile "$work/certificate/cert.pem" -in "$1" >"$work/verify.txt" 2>&1 ||
    fail "the signature of $1 does not verify: $(cat "$work/verify.txt")"
}
if [ -n "$signed" ]; then
  rm -rf "$work/certificate" && mkdir "$work/certificate"
  "$(dirname "$0")/../support/throwaway-certificate.sh" "$work/certificate"
  sign "$work/saver.scr"
fi
pack=$build/../native/bin/glimmerpack
"$pack" setup -o "$work/demo-setup.exe" --image "$build/bin/setup.exe" \
  --saver "$work/saver.scr" --name "$name" --title "$title" >/dev/null ||
  fail "composing the installer"
[ -z "$signed" ] || sign "$work/demo-setup.exe"
# inspect names the version resource of both real programs: the installer's and the
# saver's inside it.
version=$("$pack" --version | cut -d ' ' -f 2)
"$pack" inspect "$work/demo-setup.exe" >"$work/inspect.txt" 2>&1 ||
  fail "inspect found faults: $(cat "$work/inspect.txt")"
[ "$(grep -cx " *program version: $version" "$work/inspect.txt")" -eq 2 ] ||
  fail "inspect does not name version $version of both programs: $(cat "$work/inspect.txt")"
[ -z "$signed" ] || [ "$(grep -cx " *package inside the signed range" "$work/inspect.txt")" -eq 2 ] ||
  fail "inspect does not find both packages signed: $(cat "$work/inspect.txt")"

windows=$prefix/drive_c/windows
target=$windows/$name
rm -f "$target"
$WINE reg delete 'HKCU\Control Panel\Desktop' /v SCRNSAVE.EXE /f >/dev/null 2>&1 || true
wineserver -w

# Starts the installer, presses Enter, saves the message box, confirms it.
run_installer() {
  local shot=$1
  $WINE "$work/demo-setup.exe" >"$work/out.txt" 2>&1 </dev/null &
  setup_pid=$!
  e2e_wait_count "$title Setup" 1 || fail "the installer window did not appear"
  local window
  window=$(e2e_windows_named "$title Setup" | head -n 1)
  import -window root "$work/window.png"
  xdotool windowfocus --sync "$window" key Return
  # The message box bears the window's caption: two windows of that name.
  e2e_wait_count "$title Setup" 2 || fail "no message after Install"
  sleep 0.3
  import -window root "$shot"
  xdotool key Return
  for _ in $(seq 100); do kill -0 "$setup_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$setup_pid" 2>/dev/null && fail "the installer did not end after its message"
  wait "$setup_pid" || true
  setup_pid=
  wineserver -w
}

# Red from the error icon, and none in the information icon.
has_error_icon() {
  "$E2E_CONVERT" "$1" -fuzz 15% -fill black +opaque '#ff0000' -fill white -opaque '#ff0000' \
    -format '%[fx:mean>0]' info: | grep -q 1
}

screen_saver_value() {
  grep -a -A200 '^\[Control Panel\\\\Desktop\]' "$prefix/user.reg" |
    sed -n 's/^"SCRNSAVE.EXE"="\(.*\)"$/\1/p' | head -n 1
}

# 1. A good installation into the proposed Windows directory.
run_installer "$work/success.png"
has_error_icon "$work/success.png" && fail "the success message shows an error icon"
cmp -s "$target" "$work/saver.scr" || fail "the installed file differs from the embedded one"
[ -z "$signed" ] || osslsigncode verify -CAfile "$work/certificate/cert.pem" -in "$target" \
  >"$work/verify.txt" 2>&1 || fail "the installed saver's signature does not verify"
value=$(screen_saver_value)
echo "SCRNSAVE.EXE = $value"
[[ "$value" =~ ^[Cc]:\\\\windows\\\\[^\\]{1,8}\.[Ss][Cc][Rr]$ ]] ||
  fail "SCRNSAVE.EXE does not hold a short path into the Windows directory: $value"
[ "$value" != 'C:\\windows\\Glimmer Demo.scr' ] || fail "SCRNSAVE.EXE holds the long path"

# 2. The system starts the saver named by SCRNSAVE.EXE with /s: the slideshow runs and
#    a mouse move ends it.
xdotool mousemove 500 400
$WINE "${value//\\\\/\\}" /s >"$work/saver-out.txt" 2>&1 </dev/null &
saver_pid=$!
shown=
for _ in $(seq 200); do
  for id in $(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id" | grep '^WIDTH=')"
    [ "$WIDTH" -eq 1024 ] && shown=$id
  done
  [ -n "$shown" ] && break
  sleep 0.1
done
[ -n "$shown" ] || fail "the installed saver showed no full-screen window"
# The first picture follows the window as soon as it is decoded.
e2e_wait_pixel 512 384 "#00FF00" "$work/installed-saver.png" ||
  fail "the installed saver shows $(e2e_pixel "$work/installed-saver.png" 512 384), not its first picture"
xdotool mousemove 520 400
for _ in $(seq 50); do kill -0 "$saver_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$saver_pid" 2>/dev/null && fail "the installed saver did not end on a mouse move"
wineserver -w
if [ -n "$signed" ]; then echo "1 passed, 0 failed"; exit 0; fi

# 3. An earlier file that cannot be replaced (immutable even for root) stays as it was.
printf 'earlier saver' >"$target"
chattr +i "$target" || { echo "SKIP: chattr +i is not available here"; exit 0; }
run_installer "$work/failure.png"
has_error_icon "$work/failure.png" || fail "the failure message shows no error icon"
[ "$(cat "$target")" = 'earlier saver' ] || fail "the earlier file was changed"
ls "$windows" | grep -q '^gbx.*\.tmp$' && fail "a temporary file stayed behind"
[ "$(screen_saver_value)" = "$value" ] || fail "SCRNSAVE.EXE changed after a failure"

# 4. A Windows directory that no file can be created in: the installer proposes the
#    per-user folder, creates it on Install and installs there.
chattr -i "$target" && rm -f "$target"
local_data=$(ls -d "$prefix"/drive_c/users/*/AppData/Local | grep -v /Public/ | head -n 1)
per_user="$local_data/Screen Savers"
rm -rf "$per_user"
locked=$windows
chattr +i "$windows"
run_installer "$work/per-user.png"
chattr -i "$windows" && locked=
has_error_icon "$work/per-user.png" && fail "installing into the per-user folder failed"
cmp -s "$per_user/$name" "$work/saver.scr" || fail "the per-user folder does not hold the saver"
[ -e "$target" ] && fail "the saver was written into the Windows directory"
value=$(screen_saver_value)
echo "SCRNSAVE.EXE = $value"
[[ "$value" =~ ^[Cc]:\\\\users\\\\.*\\\\[^\\]{1,8}\.[Ss][Cc][Rr]$ ]] ||
  fail "SCRNSAVE.EXE does not name the saver in the per-user folder: $value"
[ "$(ls "$per_user")" = "$name" ] || fail "the per-user folder holds more: $(ls "$per_user")"
echo "1 passed, 0 failed"
