#!/usr/bin/env bash
# man-page.sh VERSION MANUAL.md OUT.1: the glimmerpack manual page, made from the
# manual itself, whose first line "# glimmerpack(1) — WHAT IT DOES" gives the NAME line.
set -euo pipefail
version=$1 manual=$2 out=$3
what=$(sed -n '1s/^# glimmerpack(1) — //p' "$manual")
[ -n "$what" ] || { echo "man-page.sh: $manual does not start with '# glimmerpack(1) — '" >&2; exit 1; }
# go-md2man 2.0.2 breaks the line after a table cell's text block, where tbl wants the
# next cell on the same line: the sed joins them again.
{
  printf '%% GLIMMERPACK 1 "" "Glimmerbox %s" "User Commands"\n\n' "$version"
  printf '# Name\n\nglimmerpack \\- %s\n\n' "$what"
  tail -n +2 "$manual"
} | go-md2man | sed -e '/^T}$/{N;s/\n\t/\t/}' >"$out"
