#!/usr/bin/env bash
# Installs everything the project builds and tests with, on Debian 12 as root.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

DEPS_ROOT=${GLIMMER_DEPS_ROOT:-/opt/glimmerbox-deps}
REPO=$(cd "$(dirname "$0")/.." && pwd)
PACKAGES=(
  build-essential cmake ninja-build pkg-config python3
  mingw-w64 nasm dpkg-dev go-md2man
  googletest libgtest-dev libjpeg-dev libgif-dev
  libspng-dev libwebp-dev libheif-dev libturbojpeg0-dev zlib1g-dev osslsigncode openssl
  clang libclang-rt-14-dev
  wine wine64 fonts-wine xvfb xdotool x11-utils imagemagick inotify-tools time
  xserver-xorg-core xserver-xorg-video-dummy
)

log() { printf 'install-deps: %s\n' "$*"; }

missing_packages() {
  local p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || printf '%s\n' "$p"
  done
}

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

install_packages() {
  local missing
  missing=$(missing_packages)
  [ -z "$missing" ] && return 0
  log "installing Debian packages: $(echo $missing)"
  as_root apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends $missing
}

# Source entries derived from the machine's own binary entries, so apt-get source works.
enable_sources() {
  local src=/etc/apt/sources.list.d/debian.sources out=/etc/apt/sources.list.d/glimmerbox-src.sources
  [ -f "$out" ] && return 0
  if [ -f "$src" ]; then
    sed 's/^Types: deb$/Types: deb-src/' "$src" | as_root tee "$out" >/dev/null
  elif [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | as_root tee /etc/apt/sources.list.d/glimmerbox-src.list >/dev/null
    out=/etc/apt/sources.list.d/glimmerbox-src.list
  fi
  as_root apt-get update -qq
}

fetch_source() { # package -> prints the unpacked directory
  local pkg=$1 dir=$DEPS_ROOT/src
  mkdir -p "$dir"
  if ! ls -d "$dir/$pkg"-*/ >/dev/null 2>&1; then
    enable_sources
    (cd "$dir" && apt-get source -qq "$pkg" >/dev/null)
  fi
  ls -d "$dir/$pkg"-*/ | head -n 1
}

toolchain_file() { # triplet -> the project's own toolchain file
  echo "$REPO/cmake/mingw-${1%%-*}.cmake"
}

build_jpeg() { # triplet
  local t=$1 prefix=$DEPS_ROOT/$1 src
  [ -f "$prefix/lib/libjpeg.a" ] && return 0
  src=$(fetch_source libjpeg-turbo)
  log "building libjpeg-turbo for $t"
  rm -rf "$DEPS_ROOT/build/jpeg-$t"
  cmake -S "$src" -B "$DEPS_ROOT/build/jpeg-$t" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$(toolchain_file "$t")" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF >/dev/null
  cmake --build "$DEPS_ROOT/build/jpeg-$t" --target install >/dev/null
}

build_gif() { # triplet
  local t=$1 prefix=$DEPS_ROOT/$1 src obj
  [ -f "$prefix/lib/libgif.a" ] && return 0
  src=$(fetch_source giflib)
  log "building giflib for $t"
  obj=$DEPS_ROOT/build/gif-$t
  rm -rf "$obj" && mkdir -p "$obj" "$prefix/lib" "$prefix/include"
  for c in dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray quantize; do
    [ -f "$src/$c.c" ] && "$t-gcc-posix" -O2 -c "$src/$c.c" -I"$src" -o "$obj/$c.o"
  done
  "$t-ar" rcs "$prefix/lib/libgif.a" "$obj"/*.o
  cp "$src/gif_lib.h" "$prefix/include/"
}

install_packages
for t in x86_64-w64-mingw32 i686-w64-mingw32; do
  build_jpeg "$t"
  build_gif "$t"
done
log "ready ($DEPS_ROOT)"
