#!/usr/bin/env bash
# Starts and ends the real saver many times, alternating a full-screen run ended by a
# mouse move with a preview ended by destroying the window it is shown in, and prints
# how long each took to its first picture and to its end. It fails when a saver process,
# window or temporary file is left behind, or when the last runs take much longer than
# the first.
#
#   saver_soak.sh BUILD_DIR [RUNS]      (make soak)
set -u
. "$(dirname "$0")/../e2e/lib/wine-session.sh" "$1"
runs=${2:-100}

temp=$("$E2E_WINE" cmd /c echo %TEMP% 2>/dev/null | tr -d '\r')
temp_unix=$(WINEDEBUG=-all winepath -u "$temp" 2>/dev/null || true)
[ -d "$temp_unix" ] || e2e_fail "no temporary folder"
rm -f "$temp_unix"/SS*

saver="$E2E_TMP/soak.scr"
"$E2E_WINE" "$E2E_BUILD/bin/e2e_pack.exe" "$E2E_BUILD/bin/saver.exe" "$saver" "Soak" 1 \
  000000 FFFFFF --sound 440 200x100:FF0000 200x100:00FF00.gif >"$E2E_TMP/pack.log" 2>&1 ||
  e2e_fail "packing: $(cat "$E2E_TMP/pack.log")"
"$E2E_WINE" reg delete 'HKCU\Software\Glimmerbox\Soak' /f >/dev/null 2>&1 || true

# A picture is on its way to the screen once its temporary file is deleted after
# decoding: the first such deletion of a run is its first picture, full screen or
# preview alike (whose pixels Wine shows nowhere).
events="$E2E_TMP/events"
inotifywait -m -q -e delete --format '%e %f' "$temp_unix" >>"$events" 2>/dev/null &
watch_pid=$!
trap 'kill $watch_pid 2>/dev/null; e2e_cleanup' EXIT
sleep 0.5

now_ms() { echo $(($(date +%s%N) / 1000000)); }
# Polls `condition` every 20 ms for up to `seconds`.
wait_for() { # seconds condition...
  local until=$(($(now_ms) + $1 * 1000)); shift
  until "$@"; do
    [ "$(now_ms)" -lt "$until" ] || return 1
    sleep 0.02
  done
}
full_screen_shown() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Soak$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null | grep '^WIDTH=')"
    [ "${WIDTH:-0}" -ge 1024 ] && return 0
  done
  return 1
}
red_in_the_middle() {
  e2e_screenshot "$E2E_TMP/shot.png"
  [ "$(e2e_pixel "$E2E_TMP/shot.png" 512 384)" = "#FF0000" ]
}
ended() { ! kill -0 "$E2E_PID" 2>/dev/null; }
first_picture() { tail -n +"$((seen_events + 1))" "$events" | grep -q '^DELETE SSIMG'; }

full_screen_run() {
  xdotool mousemove 500 400
  local start
  seen_events=$(wc -l <"$events")
  start=$(now_ms)
  e2e_start "$saver" /s
  wait_for 60 first_picture || e2e_fail "run $run: no picture decoded"
  first=$(($(now_ms) - start))
  wait_for 60 full_screen_shown || e2e_fail "run $run: no full-screen window"
  # The picture decoded is put on screen by the window a moment later.
  wait_for 10 red_in_the_middle || e2e_fail "run $run: the first picture is not on screen"
  start=$(now_ms)
  xdotool mousemove 520 400
  wait_for 10 ended || e2e_fail "run $run: the saver did not end"
  end=$(($(now_ms) - start))
  wait "$E2E_PID" || e2e_fail "run $run: the saver ended with an error"
  E2E_PID=
}

preview_run() {
  host_report="$E2E_TMP/host$run.txt"
  "$E2E_WINE" "$E2E_BUILD/bin/e2e_preview_host.exe" 'Z:'"$(echo "$host_report" | tr / '\\')" \
    >/dev/null 2>&1 &
  local host_pid=$! start
  wait_for 60 test -s "$host_report" || e2e_fail "run $run: no preview host"
  seen_events=$(wc -l <"$events")
  start=$(now_ms)
  e2e_start "$saver" /p "$(head -n 1 "$host_report" | tr -d '\r\n')"
  wait_for 60 first_picture || e2e_fail "run $run: the preview showed no picture"
  first=$(($(now_ms) - start))
  start=$(now_ms)
  touch "$host_report.close"
  wait_for 10 ended || e2e_fail "run $run: the preview did not end with its window"
  end=$(($(now_ms) - start))
  wait "$E2E_PID" || e2e_fail "run $run: the preview ended with an error"
  E2E_PID=
  wait "$host_pid" 2>/dev/null
}

: >"$E2E_TMP/times"
for run in $(seq "$runs"); do
  if [ $((run % 2)) -eq 1 ]; then kind=full-screen; full_screen_run; else kind=preview; preview_run; fi
  echo "$run $kind $first $end" >>"$E2E_TMP/times"
done

# Nothing may outlive the runs.
left=$(ls "$temp_unix" | grep '^SS' || true)
[ -z "$left" ] || e2e_fail "temporary files left: $left"
[ -z "$(xdotool search --name '^Soak$' 2>/dev/null)" ] || e2e_fail "a saver window is left"
pgrep -f 'soak\.scr' >/dev/null && e2e_fail "a saver process is left"

# The figures: each kind's first and last run, and the medians of its first and last ten.
awk -v runs="$runs" '
  function median(kind, from, field,   n, i, v, sorted, j, t) {
    n = 0
    for (i = from; i < from + 10 * 2 && i <= runs; i++)
      if (k[i] == kind) v[++n] = t_[i, field]
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
    return n ? v[int((n + 1) / 2)] : 0
  }
  { k[$1] = $2; t_[$1, 1] = $3; t_[$1, 2] = $4 }
  END {
    drift = 0
    printf "%d runs; milliseconds to the first picture and to the end\n", runs
    for (kk = 1; kk <= 2; kk++) {
      kind = kk == 1 ? "full-screen" : "preview"
      first_run = kk; last_run = runs - (runs % 2 == kk % 2 ? 0 : 1)
      printf "%-11s  first run (%d): %5d %5d   last run (%d): %5d %5d\n", kind,
             first_run, t_[first_run, 1], t_[first_run, 2], last_run, t_[last_run, 1], t_[last_run, 2]
      for (f = 1; f <= 2; f++) {
        early = median(kind, 1, f); late = median(kind, runs - 19, f)
        what = f == 1 ? "first picture" : "end"
        verdict = late > 2 * early + 200 ? "DRIFTS" : "steady"
        if (verdict == "DRIFTS") drift = 1
        printf "%-11s  %-13s median of the first ten %5d, of the last ten %5d: %s\n",
               kind, what, early, late, verdict
      }
    }
    exit drift
  }' "$E2E_TMP/times" || e2e_fail "the times drift"
echo "no saver process, window or temporary file left"
echo "PASS saver_soak"
