#!/usr/bin/env bash
# glimmerpack.exe under Wine takes apart a saver and an installer it composed, into
# folders named with drive letters and relative paths, and composes each again from its
# saver.ini byte for byte; it refuses to write over that extraction without --force,
# and a package whose extensions name a parent folder or a device writes only inside
# its folder.
#   glimmerpack_extract.sh BUILD_DIR   (the win64 build tree)
set -euo pipefail
work=$(cd "$1" && pwd)/e2e/glimmerpack_extract
rm -rf "$work"
mkdir -p "$work"
. "$(dirname "$0")/lib/wine-session.sh" "$1"
fail() { e2e_fail "$@"; }
cd "$work"
# Output through files: a lingering wineserver would hold a pipe open.
pack() {
  "$E2E_WINE" "$E2E_BUILD/bin/glimmerpack.exe" "$@" >out.txt 2>err.txt </dev/null
}
windows_path() { WINEDEBUG=-all winepath -w "$1" 2>/dev/null; }

"$E2E_BUILD/../native/bin/glimmer-demo-assets" demo >/dev/null || fail "drawing the demo pictures"
pack saver -o Demo.scr --title "Glimmer demo" --description $'Pictures made by\nglimmer-demo-assets' \
  --url https://glimmerbox.example/ --seconds 8 --mute --gradient '#101830' '#304070' \
  --background 'demo\background.bmp' --sound 'demo\chime.wav' \
  'demo\01-sunrise.bmp' 'demo\02-waves.jpg' 'demo\03-rings.gif' 'demo\04-star.ico' ||
  fail "composing the saver: $(cat err.txt)"
pack setup -o DemoSetup.exe --saver Demo.scr || fail "composing the installer: $(cat err.txt)"

# 1. A saver into a folder given with its drive letter, and composed again.
pack extract Demo.scr -o "$(windows_path "$work/saver")" || fail "extracting the saver: $(cat err.txt)"
expected="001.bmp 002.jpg 003.gif 004.ico background.bmp bare-saver.exe saver.ini sound.wav"
[ "$(ls saver | tr '\n' ' ')" = "$expected " ] || fail "the saver's folder holds $(ls saver)"
cmp -s saver/002.jpg demo/02-waves.jpg || fail "002.jpg is not the second picture"
cmp -s saver/sound.wav demo/chime.wav || fail "sound.wav is not the sound"
grep -qx 'description = "glimmer-demo-assets"' saver/saver.ini ||
  fail "saver.ini lacks the description's second line: $(cat saver/saver.ini)"
pack saver --from 'saver\saver.ini' -o Again.scr || fail "composing from saver.ini: $(cat err.txt)"
cmp -s Demo.scr Again.scr || fail "the saver made again differs from the original"

# 2. The saver inside an installer, and the command line over saver.ini.
pack extract DemoSetup.exe -o installer || fail "extracting the installer: $(cat err.txt)"
pack saver --from 'installer\saver.ini' -o Inside.scr || fail "composing from the installer's saver.ini"
cmp -s Demo.scr Inside.scr || fail "the installer's saver made again differs from the original"
pack saver --from 'installer\saver.ini' -o Other.scr --title Other --no-mute 'demo\02-waves.jpg' ||
  fail "composing with options over saver.ini: $(cat err.txt)"
pack inspect Other.scr || fail "inspect found faults: $(cat err.txt)"
tr -d '\r' <out.txt | grep -q '^  Title  *"Other"$' || fail "the title was not overridden"
tr -d '\r' <out.txt | grep -q '^  ImageCount  *1$' || fail "the pictures were not replaced"

# 3. An earlier extraction stays unless --force.
printf 'mine' >installer/saver.ini
if pack extract Demo.scr -o installer; then fail "an earlier extraction was written over"; fi
grep -q 'holds files of an earlier extraction' err.txt || fail "no reason given: $(cat err.txt)"
[ "$(cat installer/saver.ini)" = mine ] || fail "saver.ini changed without --force"
pack extract Demo.scr -o installer --force || fail "--force did not replace: $(cat err.txt)"
grep -q '^; Taken apart by glimmerpack extract from Demo.scr' installer/saver.ini ||
  fail "--force left the earlier saver.ini: $(cat installer/saver.ini)"

# 4. Extensions that name a parent folder, a drive and devices stay names inside.
python3 - Demo.scr Hostile.scr <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], 'rb').read())
trailer = len(data) - 394
data_size, count = struct.unpack_from('<ii', data, trailer)
directory = len(data) - data_size
for i, ext in enumerate([b'..\\..', b'C:\\', b'CON', b'.NUL']):
    data[directory + 16 * i + 8:directory + 16 * i + 16] = ext.ljust(8, b'\0')
data[trailer + 376:trailer + 381] = b'\\..\\\0'  # BackgroundExt
open(sys.argv[2], 'wb').write(data)
PY
before=$(ls "$work" | tr '\n' ' ')
pack extract Hostile.scr -o hostile || fail "extracting the hostile saver: $(cat err.txt)"
expected="001.bin 002.bin 003.bin 004.bin background.bin bare-saver.exe saver.ini sound.wav"
[ "$(ls hostile | tr '\n' ' ')" = "$expected " ] || fail "the hostile folder holds $(ls hostile)"
[ "$(ls "$work" | grep -vx hostile | tr '\n' ' ')" = "$before" ] ||
  fail "files appeared beside the folder: $(ls "$work")"
cmp -s hostile/002.bin demo/02-waves.jpg || fail "002.bin is not the second picture"
echo "1 passed, 0 failed"
