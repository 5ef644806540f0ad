#!/usr/bin/env bash
# Installs everything the project builds and tests with, on Debian 12 as root.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

DEPS_ROOT=${GLIMMER_DEPS_ROOT:-/opt/glimmerbox-deps}
REPO=$(cd "$(dirname "$0")/.." && pwd)
JOBS=${JOBS:-$(nproc)}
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

have() { # triplet archive... -> true when the prefix holds every lib<archive>.a
  local t=$1 a
  shift
  for a; do [ -f "$DEPS_ROOT/$t/lib/lib$a.a" ] || return 1; done
}

# A source package built with its own CMake files into the prefix. pkg-config sees only
# the prefix, so nothing of the build machine's own libraries gets in.
cmake_build() { # name triplet package [cmake option...]
  local t=$2 src build=$DEPS_ROOT/build/$1-$2
  src=$(fetch_source "$3")
  log "building $3 for $t"
  shift 3
  rm -rf "$build"
  PKG_CONFIG_LIBDIR=$DEPS_ROOT/$t/lib/pkgconfig cmake -S "$src" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$(toolchain_file "$t")" \
    -DCMAKE_INSTALL_PREFIX="$DEPS_ROOT/$t" "$@" >/dev/null
  cmake --build "$build" -j "$JOBS" --target install >/dev/null
}

# A few C files of a source package compiled into lib<name>.a, and its headers copied:
# for libraries whose own build files would add more than they build.
archive_build() { # name triplet package "files without .c" "headers" [cflag...]
  local name=$1 t=$2 src obj=$DEPS_ROOT/build/$1-$2 prefix=$DEPS_ROOT/$2 files=$4 headers=$5 f
  src=$(fetch_source "$3")
  log "building $3 for $t"
  shift 5
  rm -rf "$obj" && mkdir -p "$obj" "$prefix/lib" "$prefix/include"
  for f in $files; do
    "$t-gcc-posix" -O2 "$@" -I"$src" -c "$src/$f.c" -o "$obj/${f##*/}.o"
  done
  "$t-ar" rcs "$obj/lib$name.a" "$obj"/*.o
  mv "$obj/lib$name.a" "$prefix/lib/"
  for f in $headers; do cp "$src/$f" "$prefix/include/"; done
}

build_jpeg() { # triplet; TurboJPEG for lossless transforms
  have "$1" jpeg turbojpeg && return 0
  cmake_build jpeg "$1" libjpeg-turbo -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=ON
}

build_gif() { # triplet
  have "$1" gif && return 0
  archive_build gif "$1" giflib \
    "dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray quantize" gif_lib.h
}

build_zlib() { # triplet
  have "$1" z && return 0
  archive_build z "$1" zlib "adler32 compress crc32 deflate gzclose gzlib gzread gzwrite \
    infback inffast inflate inftrees trees uncompr zutil" "zlib.h zconf.h"
}

build_spng() { # triplet; after zlib
  have "$1" spng && return 0
  # gcc 12's x86 intrinsics headers do not compile for i686 without SSE2: plain C there.
  case $1 in i686-*) set -- "$1" -DSPNG_DISABLE_OPT ;; esac
  archive_build spng "$1" libspng spng/spng spng/spng.h -DSPNG_STATIC -I"$DEPS_ROOT/$1/include" "${@:2}"
}

build_webp() { # triplet; the library (with sharpyuv where it has it) and its demuxer
  have "$1" webp webpdemux && return 0
  cmake_build webp "$1" libwebp -DBUILD_SHARED_LIBS=OFF -DWEBP_BUILD_ANIM_UTILS=OFF \
    -DWEBP_BUILD_CWEBP=OFF -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF \
    -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF \
    -DWEBP_BUILD_LIBWEBPMUX=OFF -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF
}

build_de265() { # triplet; the decoder library alone
  have "$1" de265 && return 0
  cmake_build de265 "$1" libde265 -DBUILD_SHARED_LIBS=OFF -DENABLE_SDL=OFF \
    -DENABLE_DECODER=OFF -DENABLE_ENCODER=OFF
}

build_heif() { # triplet; after libde265, built in: HEIC decoding and nothing else
  local prefix=$DEPS_ROOT/$1
  have "$1" heif && return 0
  cmake_build heif "$1" libheif -DBUILD_SHARED_LIBS=OFF -DENABLE_PLUGIN_LOADING=OFF \
    -DWITH_EXAMPLES=OFF -DWITH_LIBDE265=ON -DWITH_LIBDE265_PLUGIN=OFF \
    -DLIBDE265_INCLUDE_DIR="$prefix/include" -DLIBDE265_LIBRARY="$prefix/lib/libde265.a" \
    -DWITH_X265=OFF -DWITH_DAV1D=OFF -DWITH_AOM_DECODER=OFF -DWITH_AOM_ENCODER=OFF \
    -DWITH_SvtEnc=OFF -DWITH_RAV1E=OFF
}

install_packages
for t in x86_64-w64-mingw32 i686-w64-mingw32; do
  for lib in jpeg gif zlib spng webp de265 heif; do "build_$lib" "$t"; done
done
log "ready ($DEPS_ROOT)"
