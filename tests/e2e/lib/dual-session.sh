# Sourced in place of wine-session.sh by the runs that need two monitors: the same
# session and helpers, on a private X display with a 1280 x 800 monitor and a 1024 x 768
# one right of it (xorg-dual.conf beside this file), with a Wine prefix of its own.
# Needs root: the display is a real Xorg server with the dummy video driver, as the
# monitors of Xvfb overlap.
#
#   . "$(dirname "$0")/lib/dual-session.sh" BUILD_DIR

DUAL_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$DUAL_LIB/../../../scripts/wine-env.sh"
XORG_PID=
DUAL_WORK=$(mktemp -d)

# Made once under a passing Xvfb, before Wine ever meets the two-monitor server, with
# Wine's use of the video-mode extension off: it fails on that server.
dual_prefix() {
  local prefix=$1
  [ -f "$prefix/.glimmer-dual" ] && return 0
  (
    start_display "$DUAL_WORK" || exit 1
    "$DUAL_LIB/../../../scripts/wine-prefix.sh" "$prefix"
    wine_env "$prefix"
    "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v UseXVidMode /d N /f >/dev/null 2>&1
    wineserver -w
    stop_display
  ) && touch "$prefix/.glimmer-dual"
}

start_dual_display() {
  Xorg -displayfd 3 -config "$DUAL_LIB/xorg-dual.conf" -noreset -nolisten tcp \
    -logfile "$DUAL_WORK/xorg.log" 3>"$DUAL_WORK/dual-display" >/dev/null 2>&1 &
  XORG_PID=$!
  for _ in $(seq 200); do [ -s "$DUAL_WORK/dual-display" ] && break; sleep 0.05; done
  [ -s "$DUAL_WORK/dual-display" ] || { echo "Xorg did not start" >&2; return 1; }
  export GLIMMER_DISPLAY=:$(cat "$DUAL_WORK/dual-display")
}

stop_dual_display() { # must run to its end even under set -e
  if [ -n "$XORG_PID" ]; then kill "$XORG_PID" 2>/dev/null || true; wait "$XORG_PID" 2>/dev/null || true; fi
  XORG_PID=
  rm -rf "$DUAL_WORK"
}

export GLIMMER_WINEPREFIX="$(cd "$1" && pwd)/wineprefix-dual"
dual_prefix "$GLIMMER_WINEPREFIX" || { echo "FAIL: no Wine prefix for two monitors" >&2; exit 1; }
start_dual_display || { stop_dual_display; echo "FAIL: no two-monitor display" >&2; exit 1; }
. "$DUAL_LIB/wine-session.sh" "$1"
trap 'e2e_cleanup; stop_dual_display' EXIT
