#!/usr/bin/env bash
# The configuration panel on a 144-dpi display: with the prefix's LogPixels at 144 (a
# prefix of its own, so that every other run stays at 96 dpi) the panel's client area is
# 1.5 times its design and every control sits at its scaled place. Both programs carry
# the manifest that makes Windows leave their scaling to them.
set -u
build=$(cd "$1" && pwd)
export GLIMMER_WINEPREFIX=$build/wineprefix-dpi144
. "$(dirname "$0")/lib/wine-session.sh" "$build"
"$E2E_WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1 ||
  e2e_fail "LogPixels not set"

grep -aq 'PerMonitorV2,PerMonitor' "$build/bin/saver.exe" || e2e_fail "saver.exe declares no DPI awareness"
grep -aq 'level="asInvoker"' "$build/bin/saver.exe" || e2e_fail "saver.exe asks for other rights"
grep -aq 'PerMonitorV2,PerMonitor' "$build/bin/setup.exe" || e2e_fail "setup.exe declares no DPI awareness"
grep -aq 'level="highestAvailable"' "$build/bin/setup.exe" || e2e_fail "setup.exe asks for other rights"

saver="$E2E_TMP/dpi.scr"
"$E2E_WINE" "$build/bin/e2e_pack.exe" "$build/bin/saver.exe" "$saver" "E2E Dpi" 9 \
  000000 FFFFFF 64x64:FF0000 >"$E2E_TMP/pack.log" 2>&1 || e2e_fail "packing: $(cat "$E2E_TMP/pack.log")"
"$E2E_WINE" reg delete 'HKCU\Software\Glimmerbox\E2E Dpi' /f >/dev/null 2>&1 || true

e2e_start "$saver" /c
panel=$(e2e_wait_window "E2E Dpi")
layout="$E2E_TMP/layout.txt"
"$E2E_WINE" "$build/bin/e2e_window_layout.exe" "E2E Dpi" "Z:$(echo "$layout" | tr / '\\')" \
  >/dev/null 2>&1 || e2e_fail "no layout of the panel"
tr -d '\r' <"$layout" >"$layout.unix"

at144() { echo $((($1 * 144 + 48) / 96)); }
read -r _ width height < <(grep '^client ' "$layout.unix")
[ "$width" = "$(at144 393)" ] && [ "$height" = "$(at144 177)" ] ||
  e2e_fail "client area ${width}x$height, not 1.5 times 393x177"

# Text, designed left, top, width, height (in the parent); a width of 0: the control grows
# to its text, so only its corner is fixed.
while IFS='|' read -r text left top w h; do
  line=$(awk -F'|' -v text="$text" '$1 == text' "$layout.unix" | head -n 1)
  [ -n "$line" ] || e2e_fail "no control '$text'"
  IFS='|' read -r _ l t r b <<<"$line"
  [ "$l $t" = "$(at144 "$left") $(at144 "$top")" ] || e2e_fail "'$text' at $l,$t"
  if [ "$w" -gt 0 ]; then
    [ "$r $b" = "$((l + $(at144 "$w"))) $((t + $(at144 "$h")))" ] || e2e_fail "'$text' to $r,$b"
  fi
done <<'EOF_TABLE'
Images|12|8|281|99
Display each image for|16|28|0|0
9|136|24|65|21
seconds|216|28|0|0
Stretch images to fit screen|16|56|0|0
Keep proportions|16|76|0|0
Sound Effects|12|114|281|47
Mute sound|16|20|0|0
Loop sound|136|20|0|0
About...|304|14|75|25
Website...|304|46|75|25
Close|304|136|75|25
EOF_TABLE

xdotool windowactivate --sync "$panel" 2>/dev/null || xdotool windowfocus "$panel"
e2e_key Escape
e2e_wait_exit 10 || e2e_fail "the saver ended with an error"
"$E2E_WINE" reg delete 'HKCU\Software\Glimmerbox\E2E Dpi' /f >/dev/null 2>&1 || true
echo "PASS saver_config_dpi"
