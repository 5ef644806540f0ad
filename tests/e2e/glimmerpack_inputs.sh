#!/usr/bin/env bash
# glimmerpack.exe under Wine over the native tests' table of picture inputs
# (tests/inputs, written out by the native glimmer-input-cases): each accepted input is
# stored with the extension of its kind, kept or converted; each damaged one is refused
# with exit code 1 in one line naming the file and the fault, the output left as it was.
# Without a HEIF decoder (GLIMMER_HAVE_HEIF not ON) a HEIC input must say so instead.
#   glimmerpack_inputs.sh BUILD_DIR   (the win64 build tree)
set -euo pipefail
work=$(cd "$1" && pwd)/e2e/glimmerpack_inputs
rm -rf "$work"
mkdir -p "$work"
. "$(dirname "$0")/lib/wine-session.sh" "$1"
build=$E2E_BUILD
native=$build/../native/bin
fail() { e2e_fail "$@"; }
[ -x "$native/glimmer-input-cases" ] || fail "build the native tree first (glimmer-input-cases)"
"$native/glimmer-input-cases" "$work/in" >"$work/cases.txt"
windows() { printf 'Z:%s' "${1//\//\\}"; }

out=$work/out.scr
printf 'earlier' >"$out"
pack() { # file -> exit code; stdout and stderr in $work/pack.out and $work/pack.err
  local rc=0
  "$E2E_WINE" "$build/bin/glimmerpack.exe" saver -o "$(windows "$out")" --title T \
    --image "$(windows "$build/bin/saver.exe")" "$(windows "$work/in/$1")" \
    >"$work/pack.out" 2>"$work/pack.err" </dev/null || rc=$?
  tr -d '\r' <"$work/pack.err" >"$work/pack.err.txt"
  return $rc
}
expect_refusal() { # file fault
  local rc=0
  pack "$1" || rc=$?
  [ "$rc" -eq 1 ] || fail "$1: exit code $rc, not 1: $(cat "$work/pack.err.txt")"
  [ "$(wc -l <"$work/pack.err.txt")" -eq 1 ] || fail "$1: not one line: $(cat "$work/pack.err.txt")"
  grep -qF "$(windows "$work/in/$1"): " "$work/pack.err.txt" ||
    fail "$1: the line does not name the file: $(cat "$work/pack.err.txt")"
  grep -qF "$2" "$work/pack.err.txt" || fail "$1: wanted '$2' in: $(cat "$work/pack.err.txt")"
  [ "$(cat "$out")" = earlier ] || fail "$1: the earlier output was changed"
}

count=0
while IFS=$'\t' read -r file verdict what how heif; do
  [ "$verdict" = refused ] && heif=$how
  if [ "$heif" = heif ] && [ "${GLIMMER_HAVE_HEIF:-OFF}" != ON ]; then
    expect_refusal "$file" "cannot be read by this build"
  elif [ "$verdict" = refused ]; then
    expect_refusal "$file" "$what"
  else
    pack "$file" || fail "$file: refused: $(cat "$work/pack.err.txt")"
    "$native/glimmerpack" inspect "$out" >"$work/inspect.txt" 2>&1 ||
      fail "$file: inspect found faults: $(cat "$work/inspect.txt")"
    line=$(grep '^picture 0: ' "$work/inspect.txt")
    case $line in *", \"$what\" "*) ;; *) fail "$file: stored as '$line', not $what" ;; esac
    size=$(stat -c %s "$work/in/$file")
    stored=$(echo "$line" | sed 's/^picture 0: \([0-9]*\) bytes.*/\1/')
    if [ "$how" = kept ]; then
      [ "$stored" = "$size" ] || fail "$file: kept, yet stored in $stored bytes, not $size"
    else
      [ "$stored" != "$size" ] || fail "$file: stored as it was, not converted"
    fi
    printf 'earlier' >"$out"
  fi
  count=$((count + 1))
done <"$work/cases.txt"
[ "$count" -gt 20 ] || fail "only $count cases in the table"
echo "glimmerpack.exe: $count inputs as the table says"
