#!/usr/bin/env bash
# Runs one Windows program as wine-run.sh does, but on a private display with two
# monitors side by side (1280 x 800, and 1024 x 768 right of it). Needs root.
#
#   dual-run.sh PROGRAM.exe [ARGS...]
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: dual-run.sh PROGRAM.exe [ARGS...]" >&2; exit 2; }
. "$(dirname "$0")/../tests/e2e/lib/dual-session.sh" "$(dirname "$1")/.."
"$(dirname "$0")/wine-run.sh" "$@"
