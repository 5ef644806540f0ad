# Sourced by the end-to-end scripts: one private Xvfb display and the build tree's Wine
# prefix for the whole script, torn down on exit. Provides helpers that act the way a
# person would: start a program, wait for its window, press keys, move the mouse, look.
#
#   . "$(dirname "$0")/lib/wine-session.sh" BUILD_DIR
#   e2e_start PROGRAM.exe ARGS...      # in the background; PID in $E2E_PID
#   e2e_wait_window "Caption" [secs]   # X window id of a window with that exact name
#   e2e_wait_count "Caption" N         # until N windows bear that name; false after 20 s
#   e2e_focus WINDOW                   # gives the window the keyboard
#   e2e_wait_pixel X Y "#RRGGBB" FILE  # until the screen shows it there, kept in FILE; false after 5 s
#   e2e_key KEY / e2e_type TEXT / e2e_mouse_move X Y / e2e_screenshot FILE
#   "$E2E_CONVERT" ...                 # ImageMagick's converter
#   e2e_wait_exit [secs]               # waits for the program started last
#   e2e_reg_value 'Key\Path' Name      # value from user.reg after the prefix is idle

E2E_BUILD=$(cd "$1" && pwd)
E2E_SCRIPTS=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../../scripts" && pwd)
. "$E2E_SCRIPTS/wine-env.sh"
wine_env "${GLIMMER_WINEPREFIX:-$E2E_BUILD/wineprefix}"
E2E_WINE=$WINE
E2E_TMP=$(mktemp -d)
E2E_PID=

e2e_fail() { echo "FAIL: $*" >&2; exit 1; }
# ImageMagick's converter, for pixels and picture formats.
E2E_CONVERT=$(command -v convert) || e2e_fail "ImageMagick's convert is not installed"
e2e_cleanup() { # must run to its end even under set -e
  [ -z "$E2E_PID" ] || kill "$E2E_PID" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  stop_display
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

start_display "$E2E_TMP" || e2e_fail "no display"
"$E2E_SCRIPTS/wine-prefix.sh" "$WINEPREFIX"

e2e_start() {
  "$E2E_WINE" "$@" >"$E2E_TMP/out" 2>&1 </dev/null &
  E2E_PID=$!
}

e2e_wait_window() { # caption [seconds] -> prints the X window id
  local caption=$1 limit=${2:-20} id
  for _ in $(seq $((limit * 10))); do
    # The application's own zero-size window carries the same caption: skip it.
    for id in $(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null || true); do
      eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null | grep '^WIDTH=')"
      [ "${WIDTH:-0}" -gt 8 ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  e2e_fail "no window captioned '$caption' within ${limit}s"
}

# Without a window manager activation can be refused; focus alone then does.
e2e_focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; }
e2e_windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }
e2e_wait_count() { # caption count
  for _ in $(seq 200); do
    [ "$(e2e_windows_named "$1" | wc -l)" -ge "$2" ] && return 0
    sleep 0.1
  done
  return 1
}

e2e_key() { xdotool key --clearmodifiers "$@"; }
e2e_type() { xdotool type --delay 20 "$1"; }
e2e_mouse_move() { xdotool mousemove "$1" "$2"; }
e2e_screenshot() { import -window root -display "$DISPLAY" "$1"; }
e2e_pixel() { # file x y -> "#RRGGBB"
  "$E2E_CONVERT" "$1" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1
}

e2e_wait_pixel() { # x y colour file
  for _ in $(seq 50); do
    e2e_screenshot "$4"
    [ "$(e2e_pixel "$4" "$1" "$2")" = "$3" ] && return 0
    sleep 0.1
  done
  return 1
}

e2e_wait_exit() { # [seconds]
  local limit=${1:-20}
  for _ in $(seq $((limit * 10))); do
    kill -0 "$E2E_PID" 2>/dev/null || { wait "$E2E_PID"; local rc=$?; E2E_PID=; return $rc; }
    sleep 0.1
  done
  e2e_fail "program still running after ${limit}s"
}

e2e_reg_value() { # 'Key\Path' Name -> the value as Wine stores it in user.reg
  wineserver -w
  "$E2E_WINE" reg query "HKCU\\$1" /v "$2" 2>/dev/null | tr -d '\r' |
    awk -v n="$2" '$1 == n { $1 = ""; $2 = ""; sub(/^  /, ""); print }'
}
