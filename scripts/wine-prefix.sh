#!/usr/bin/env bash
# Creates the private Wine prefix once (wineboot), tuned for tests: no window manager
# means Wine would wait on every full-screen hide, so windows are unmanaged.
# Needs DISPLAY set. Safe to call concurrently: the first caller builds, others wait.
set -euo pipefail
prefix=$1
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
[ -f "$prefix/.glimmer-ready" ] && exit 0
. "$(dirname "$0")/wine-env.sh"
wine_env "$prefix"
"$WINE" wineboot --init >/dev/null 2>&1
"$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
wineserver -w
touch "$prefix/.glimmer-ready"
