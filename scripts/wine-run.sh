#!/usr/bin/env bash
# Runs one Windows program under wine64 in the build tree's private prefix, inside a
# private Xvfb display that this script starts and stops. Output goes through a file
# (a lingering wineserver would hold a pipe open), then to our stdout.
#
#   wine-run.sh [--prefix DIR] [--keep-display] PROGRAM.exe [ARGS...]
# Environment: GLIMMER_WINEPREFIX (default: <dir of PROGRAM>/../wineprefix),
#              GLIMMER_DISPLAY (use this X display instead of starting one).
set -euo pipefail

prefix=${GLIMMER_WINEPREFIX:-}
if [ "${1:-}" = --prefix ]; then prefix=$2; shift 2; fi
[ $# -ge 1 ] || { echo "usage: wine-run.sh [--prefix DIR] PROGRAM.exe [ARGS...]" >&2; exit 2; }
program=$1; shift
[ -n "$prefix" ] || prefix=$(cd "$(dirname "$program")/.." && pwd)/wineprefix

export WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
WINE=/usr/lib/wine/wine64
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb_pid=
cleanup() { # must run to its end even under set -e
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

start_display() {
  # -displayfd picks a free display number and reports it once the server listens.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || { echo "wine-run: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$(cat "$work/display")
}

if [ -n "${GLIMMER_DISPLAY:-}" ]; then export DISPLAY=$GLIMMER_DISPLAY; else start_display; fi
"$here/wine-prefix.sh" "$prefix"

set +e
"$WINE" "$program" "$@" >"$work/out" 2>"$work/err" </dev/null
rc=$?
set -e
cat "$work/out"; cat "$work/err" >&2
"${WINE%64}server64" -w 2>/dev/null || wineserver -w 2>/dev/null || true
exit $rc
