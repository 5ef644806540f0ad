# Sourced by the scripts that run Windows programs: the Wine settings the project runs
# with, and a private X display.
#
#   WINE                        the 64-bit Wine loader, found on this machine
#   wine_env PREFIX             exports WINEPREFIX and the quiet settings
#   start_display WORKDIR       starts a private Xvfb (its pid in XVFB_PID) and exports
#                               DISPLAY; GLIMMER_DISPLAY names a display to use instead,
#                               GLIMMER_SCREEN another size than 1024x768
#   stop_display                ends that Xvfb, if one was started

XVFB_PID=

# The 64-bit loader: wine64 where the distribution puts it on the path, else the one
# beside the Wine server (the plain `wine` wrapper may pick a 32-bit loader).
find_wine64() {
  command -v wine64 && return 0
  local server
  server=$(command -v wineserver) || { echo "Wine is not installed" >&2; return 1; }
  local loader
  loader=$(dirname "$(readlink -f "$server")")/wine64
  [ -x "$loader" ] || { echo "no 64-bit Wine loader beside $server" >&2; return 1; }
  echo "$loader"
}
WINE=$(find_wine64) || WINE=wine64

wine_env() {
  export WINEPREFIX=$1 WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
}

start_display() {
  if [ -n "${GLIMMER_DISPLAY:-}" ]; then export DISPLAY=$GLIMMER_DISPLAY; return 0; fi
  # -displayfd picks a free display number and reports it once the server listens.
  Xvfb -displayfd 3 -screen 0 "${GLIMMER_SCREEN:-1024x768}x24" -nolisten tcp 3>"$1/display" 2>/dev/null &
  XVFB_PID=$!
  for _ in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.05; done
  [ -s "$1/display" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=:$(cat "$1/display")
}

stop_display() { # must run to its end even under set -e
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; fi
  XVFB_PID=
}
