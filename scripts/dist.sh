#!/usr/bin/env bash
# The release packages (make dist): builds release trees of their own, apart from the
# test trees (no tests, no sanitizers), and writes their packages into out/dist/.
#
#   dist.sh                        build build/release/{native,win64,win32}, then pack
#   dist.sh --trees ROOT --out DIR pack the trees already built under ROOT (the test
#                                  uses this on the test trees: packing alone is fast)
set -euo pipefail
cd "$(dirname "$0")/.."
trees=build/release out=out/dist build=yes
while [ $# -gt 0 ]; do
  case $1 in
    --trees) trees=$2 build=no; shift 2 ;;
    --out) out=$2; shift 2 ;;
    *) echo "usage: dist.sh [--trees ROOT] [--out DIR]" >&2; exit 2 ;;
  esac
done

if [ "$build" = yes ]; then
  jobs=${JOBS:-$(nproc)}
  configure() { # tree, cmake options...
    local tree=$1; shift
    cmake -S . -B "$trees/$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLIMMER_TESTS=OFF "$@" >/dev/null
  }
  # The native glimmerpack finds the bare images where its packages put them.
  configure win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake
  configure win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
  configure native -DGLIMMER_SANITIZE=OFF -DGLIMMERPACK_IMAGE_DIR=../share/glimmerbox
  for tree in win64 win32; do
    cmake --build "$trees/$tree" -j "$jobs" --target saver setup studio glimmerpack
  done
  cmake --build "$trees/native" -j "$jobs" --target glimmerpack man-page
fi

# cpack signs every Windows program it packs when a certificate and a key are named
# (cmake/SignWindowsPrograms.cmake).
if [ -n "${GLIMMER_SIGN_CERT:-}" ] && [ -n "${GLIMMER_SIGN_KEY:-}" ]; then
  GLIMMER_SIGN_CERT=$(realpath "$GLIMMER_SIGN_CERT") GLIMMER_SIGN_KEY=$(realpath "$GLIMMER_SIGN_KEY")
  export GLIMMER_SIGN_CERT GLIMMER_SIGN_KEY GLIMMER_SIGN_PASS
  echo "signing the Windows programs with $GLIMMER_SIGN_CERT"
else
  unset GLIMMER_SIGN_CERT GLIMMER_SIGN_KEY
  echo "not signing: GLIMMER_SIGN_CERT and GLIMMER_SIGN_KEY name no certificate and key"
fi

mkdir -p "$out"
out=$(cd "$out" && pwd)
for tree in win64 win32 native; do
  (cd "$trees/$tree" && cpack -B "$out" >/dev/null)
done
rm -rf "$out/_CPack_Packages"
ls "$out"
