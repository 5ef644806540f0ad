#!/usr/bin/env bash
# Creates the private Wine prefix once (wineboot), tuned for tests: no window manager
# means Wine would wait on every full-screen hide, so windows are unmanaged. Wine's own
# Tahoma and Marlett go into the prefix's font folder: a new prefix does not find them,
# and dialogs would fall back to a wider font and draw caption buttons as letters.
# Needs DISPLAY set. Safe to call concurrently: the first caller builds, others wait.
set -euo pipefail
prefix=$1
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
. "$(dirname "$0")/wine-env.sh"
wine_env "$prefix"
if [ ! -f "$prefix/.glimmer-ready" ]; then
  "$WINE" wineboot --init >/dev/null 2>&1
  "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  wineserver -w
  touch "$prefix/.glimmer-ready"
fi
# Also into prefixes made before the fonts were copied.
fonts=$prefix/drive_c/windows/Fonts
if [ ! -f "$fonts/marlett.ttf" ]; then
  wine_fonts=$(dirname "$(dpkg -L fonts-wine | grep '/tahoma\.ttf$')")
  cp "$wine_fonts"/{tahoma,tahomabd,marlett}.ttf "$fonts/"
fi
