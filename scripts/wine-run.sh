#!/usr/bin/env bash
# Runs one Windows program under wine64 in the build tree's private prefix, inside a
# private Xvfb display that this script starts and stops. Output goes through a file
# (a lingering wineserver would hold a pipe open), then to our stdout.
#
#   wine-run.sh [--prefix DIR] PROGRAM.exe [ARGS...]
# Environment: GLIMMER_WINEPREFIX (default: <dir of PROGRAM>/../wineprefix),
#              GLIMMER_DISPLAY (use this X display instead of starting one).
set -euo pipefail

prefix=${GLIMMER_WINEPREFIX:-}
if [ "${1:-}" = --prefix ]; then prefix=$2; shift 2; fi
[ $# -ge 1 ] || { echo "usage: wine-run.sh [--prefix DIR] PROGRAM.exe [ARGS...]" >&2; exit 2; }
program=$1; shift
[ -n "$prefix" ] || prefix=$(cd "$(dirname "$program")/.." && pwd)/wineprefix

here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-env.sh"
wine_env "$prefix"
work=$(mktemp -d)
cleanup() { # must run to its end even under set -e
  stop_display
  rm -rf "$work"
}
trap cleanup EXIT
start_display "$work"
"$here/wine-prefix.sh" "$prefix"

set +e
"$WINE" "$program" "$@" >"$work/out" 2>"$work/err" </dev/null
rc=$?
set -e
cat "$work/out"; cat "$work/err" >&2
wineserver -w 2>/dev/null || true
exit $rc
