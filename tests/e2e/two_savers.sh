#!/usr/bin/env bash
# Two savers at once, as the display settings make them: a preview of one saver while
# another runs full screen, then the same saver in preview and full screen. Each shows
# only its own pictures and plays its own sound over more than 20 picture changes, and
# ending one leaves the other running. The full-screen saver is looked at on
# screenshots; the preview (whose pixels Wine shows nowhere) through its window record
# and the temporary files it makes, which every instance names after its process.
set -u
. "$(dirname "$0")/lib/wine-session.sh" "$1"

temp=$("$E2E_WINE" cmd /c echo %TEMP% 2>/dev/null | tr -d '\r')
temp_unix=$(WINEDEBUG=-all winepath -u "$temp" 2>/dev/null || true)
[ -d "$temp_unix" ] || e2e_fail "no temporary folder"
rm -f "$temp_unix"/SS*

pack() { # out title pictures...
  local out=$1 title=$2; shift 2
  "$E2E_WINE" "$E2E_BUILD/bin/e2e_pack.exe" "$E2E_BUILD/bin/saver.exe" "$out" "$title" 1 \
    000000 FFFFFF "$@" >"$E2E_TMP/pack.log" 2>&1 || e2e_fail "packing: $(cat "$E2E_TMP/pack.log")"
}
# Bitmaps in one, GIFs in the other: the extension of a picture's temporary file tells
# whose package it came from.
saver_a="$E2E_TMP/a.scr" saver_b="$E2E_TMP/b.scr"
pack "$saver_a" "Saver A" --sound 440 200x100:FF0000 200x100:00FF00
pack "$saver_b" "Saver B" --sound 880 200x100:0000FF.gif 200x100:FFFF00.gif

# Every file made and deleted in the temporary folder, in order.
inotifywait -m -q -e create -e delete --format '%e %f' "$temp_unix" >>"$E2E_TMP/events" 2>/dev/null &
watch_pid=$!
trap 'kill $watch_pid 2>/dev/null; e2e_cleanup' EXIT
sleep 0.5

preview_pid= host_pid= host_report=
has_caption() { tr -d '\r' <"$host_report" | grep -qx "caption $1"; }
start_preview() { # saver title: a preview host, and the saver's preview inside it
  host_report="$E2E_TMP/host$RANDOM.txt"
  "$E2E_WINE" "$E2E_BUILD/bin/e2e_preview_host.exe" 'Z:'"$(echo "$host_report" | tr / '\\')" \
    >/dev/null 2>&1 &
  host_pid=$!
  for _ in $(seq 300); do [ -s "$host_report" ] && break; sleep 0.1; done
  local handle
  handle=$(head -n 1 "$host_report" | tr -d '\r\n')
  [ -n "$handle" ] || e2e_fail "the preview host gave no window"
  "$E2E_WINE" "$1" /p "$handle" >/dev/null 2>&1 </dev/null &
  preview_pid=$!
  # The caption becomes the saver's title once it has loaded its package.
  for _ in $(seq 600); do has_caption "$2" && break; sleep 0.1; done
  local child
  child=$(grep '^child' "$host_report" | tr -d '\r')
  [ "$child" = "child 152 112 visible" ] || e2e_fail "the preview's window: '$child'"
  has_caption "$2" || e2e_fail "the preview's captions: $(grep caption "$host_report")"
}
end_preview() { # destroys the preview host, which takes the preview with it
  touch "$host_report.close"
  for _ in $(seq 100); do kill -0 "$preview_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$preview_pid" 2>/dev/null && e2e_fail "the preview did not end with its host"
  wait "$host_pid" 2>/dev/null
}
# The one sound file of each saver running, by the tone its bytes carry: its name
# (instance) and the tone's package. The file must hold the package's sound block, the
# last block before the 394-byte trailer.
sound_of() { # saver -> the SSSND file in the temporary folder holding its sound
  local file size
  for file in "$temp_unix"/SSSND*.wav; do
    [ -f "$file" ] || continue
    size=$(stat -c %s "$file")
    if tail -c $((394 + size)) "$1" | head -c "$size" | cmp -s - "$file"; then
      basename "$file"
      return 0
    fi
  done
}
instance_of() { local name=${1#SSSND}; echo "${name%.wav}"; }
# The sound files a process holds open: the one its media player plays.
sounds_held() { # pid
  ls -l "/proc/$1/fd" 2>/dev/null | grep -o 'SSSND[0-9A-F]*\.wav' | sort -u | paste -sd ' '
}

# Screenshots until the full-screen saver (instance) has made `changes` more picture
# files: every sample shows one of its own colours at the centre, and each of them is
# seen (a picture changes faster than a busy machine takes some screenshots).
watch_full_screen() { # instance changes colour...
  local instance=$1 wanted=$2; shift 2
  local until=$(($(pictures_made "$instance" .bmp) + wanted)) pixel seen=" "
  local deadline=$((SECONDS + wanted * 3 + 20))
  while [ "$(pictures_made "$instance" .bmp)" -lt "$until" ] || [ "$(wc -w <<<"$seen")" -lt $# ]; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "instance $instance made too few pictures, seen:$seen"
    e2e_screenshot "$E2E_TMP/shot.png"
    pixel=$(e2e_pixel "$E2E_TMP/shot.png" 512 384)
    case " $* " in *" $pixel "*) ;; *) e2e_fail "the full-screen saver shows $pixel" ;; esac
    case "$seen" in *" $pixel "*) ;; *) seen="$seen$pixel " ;; esac
  done
}
pictures_made() { # instance ext -> how many of its picture files were made so far
  grep -c "^CREATE SSIMG$1$2\$" "$E2E_TMP/events"
}
foreign_pictures() { # instance ext -> the instance's picture files of another type
  grep "^CREATE SSIMG$1" "$E2E_TMP/events" | grep -v "SSIMG$1$2\$" | head -n 3
}

# 1. The preview of saver B while saver A runs full screen.
start_preview "$saver_b" "Saver B"
xdotool mousemove 500 400
e2e_start "$saver_a" /s
e2e_wait_window "Saver A" 60 >/dev/null
sleep 1
sound_a=$(sound_of "$saver_a") sound_b=$(sound_of "$saver_b")
[ -n "$sound_a" ] && [ -n "$sound_b" ] || e2e_fail "sound files: $(ls "$temp_unix")"
a=$(instance_of "$sound_a") b=$(instance_of "$sound_b")
[ "$a" != "$b" ] || e2e_fail "both savers use $sound_a"

watch_full_screen "$a" 21 "#FF0000" "#00FF00"
for pair in "$a .bmp" "$b .gif"; do
  set -- $pair
  made=$(pictures_made "$1" "$2")
  [ "$made" -ge 20 ] || e2e_fail "instance $1 made $made pictures"
  foreign=$(foreign_pictures "$1" "$2")
  [ -z "$foreign" ] || e2e_fail "instance $1 decoded $foreign"
done
[ "$(sound_of "$saver_a")" = "$sound_a" ] && [ "$(sound_of "$saver_b")" = "$sound_b" ] ||
  e2e_fail "a sound file changed"
[ "$(sounds_held "$E2E_PID")" = "$sound_a" ] || e2e_fail "saver A plays $(sounds_held "$E2E_PID")"
[ "$(sounds_held "$preview_pid")" = "$sound_b" ] || e2e_fail "saver B plays $(sounds_held "$preview_pid")"
grep -q "^DELETE SSSND" "$E2E_TMP/events" && e2e_fail "a sound file was deleted while playing"

# Ending the full-screen saver leaves the preview running with its sound.
xdotool mousemove 520 400
e2e_wait_exit 5 || e2e_fail "saver A ended with an error"
[ -e "$temp_unix/$sound_a" ] && e2e_fail "saver A left $sound_a"
before=$(pictures_made "$b" .gif)
sleep 3
kill -0 "$preview_pid" 2>/dev/null || e2e_fail "the preview ended with the other saver"
[ "$(pictures_made "$b" .gif)" -ge $((before + 2)) ] || e2e_fail "the preview stopped changing"
[ "$(sound_of "$saver_b")" = "$sound_b" ] && [ "$(sounds_held "$preview_pid")" = "$sound_b" ] ||
  e2e_fail "the preview lost its sound"
end_preview
[ -e "$temp_unix/$sound_b" ] && e2e_fail "saver B left $sound_b"

# 2. The same saver in preview and full screen; the preview ends first.
start_preview "$saver_a" "Saver A"
xdotool mousemove 500 400
e2e_start "$saver_a" /s
e2e_wait_window "Saver A" 60 >/dev/null
sleep 1
sounds=$(ls "$temp_unix" | grep -c '^SSSND.*\.wav$')
[ "$sounds" -eq 2 ] || e2e_fail "$sounds sound files for two instances"
full=$(instance_of "$(sounds_held "$E2E_PID")")
[ -n "$full" ] || e2e_fail "the full-screen saver plays no sound file"
watch_full_screen "$full" 3 "#FF0000" "#00FF00"
end_preview
watch_full_screen "$full" 3 "#FF0000" "#00FF00"
[ -n "$(sound_of "$saver_a")" ] || e2e_fail "the full-screen saver lost its sound file"
xdotool mousemove 520 400
e2e_wait_exit 5 || e2e_fail "saver A ended with an error"
left=$(ls "$temp_unix" | grep '^SS' || true)
[ -z "$left" ] || e2e_fail "temporary files left: $left"
echo "PASS two_savers"
