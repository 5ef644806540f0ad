#!/usr/bin/env bash
# package_contents.sh VERSION TREES: packs the built trees TREES/{native,win64,win32}
# with the release script and checks that each package holds exactly what it should.
# Packed without a certificate, the script says so; packed with a throwaway one, every
# Windows program in the packages carries a signature that verifies.
set -euo pipefail
export LC_ALL=C
version=$1 trees=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$work/out
mkdir -p "$work/unsigned" "$work/certificate" "$work/unpacked"

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

env -u GLIMMER_SIGN_CERT -u GLIMMER_SIGN_KEY \
  "$here/../../scripts/dist.sh" --trees "$trees" --out "$work/unsigned" >"$work/unsigned.txt"
[ "$(grep -c 'not signing' "$work/unsigned.txt")" -eq 1 ] ||
  fail "packing without a certificate does not say so: $(cat "$work/unsigned.txt")"

"$here/../support/throwaway-certificate.sh" "$work/certificate" 'pass word'
GLIMMER_SIGN_CERT=$work/certificate/cert.pem GLIMMER_SIGN_KEY=$work/certificate/key.pem \
  GLIMMER_SIGN_PASS='pass word' "$here/../../scripts/dist.sh" --trees "$trees" --out "$out" >/dev/null
expect() { # listing, what it lists; the expected listing on stdin
  local differences
  if ! differences=$(diff -u - <(echo "$1")); then
    printf 'FAIL: %s differs from the expected (- expected, + found):\n%s\n' "$2" "$differences" >&2
    failed=1
  fi
}
zip_list() { cmake -E tar tf "$out/$1" | sort; }

for arch in win64 win32; do
  zip=glimmerbox-$version-$arch.zip
  expect "$(zip_list "$zip")" "the files of $zip" <<LIST
first-saver.txt
glimmerpack-manual.txt
glimmerpack.exe
saver.exe
setup.exe
studio.exe
LIST
done

tgz=glimmerbox-$version-linux-x86_64.tar.gz
top=glimmerbox-$version-linux-x86_64
expect "$(tar tzf "$out/$tgz" | grep -v '/$' | sort)" "the files of $tgz" <<LIST
$top/bin/glimmerpack
$top/share/doc/glimmerbox/first-saver.md
$top/share/glimmerbox/saver.exe
$top/share/glimmerbox/setup.exe
$top/share/man/man1/glimmerpack.1.gz
LIST

deb=glimmerbox_${version}_amd64.deb
expect "$(dpkg-deb -c "$out/$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)" "the files of $deb" <<LIST
./usr/bin/glimmerpack
./usr/share/doc/glimmerbox/first-saver.md
./usr/share/glimmerbox/saver.exe
./usr/share/glimmerbox/setup.exe
./usr/share/man/man1/glimmerpack.1.gz
LIST
expect "$(dpkg-deb -f "$out/$deb" Package Version Architecture)" "the control fields of $deb" <<LIST
Package: glimmerbox
Version: $version
Architecture: amd64
LIST

# Every Windows program in the packages is signed, and the signature holds.
for package in "$out"/*.zip "$out"/*.tar.gz; do
  mkdir -p "$work/unpacked/${package##*/}"
  (cd "$work/unpacked/${package##*/}" && cmake -E tar xf "$package")
done
programs=$(find "$work/unpacked" -name '*.exe' | sort)
# Four in each zip (saver, setup, studio, glimmerpack), two in the tarball.
[ "$(echo "$programs" | wc -l)" -eq 10 ] || fail "not 10 Windows programs in the packages: $programs"
for program in $programs; do
  osslsigncode verify -CAfile "$work/certificate/cert.pem" -in "$program" >"$work/verify.txt" 2>&1 ||
    fail "${program#"$work/unpacked/"} does not verify: $(tail -n 3 "$work/verify.txt")"
done

# Nothing else was written.
expect "$(ls "$out" | sort)" "the package folder" <<LIST
glimmerbox-$version-linux-x86_64.tar.gz
glimmerbox-$version-win32.zip
glimmerbox-$version-win64.zip
$deb
LIST

[ "$failed" -eq 0 ] && echo "package contents as expected"
exit "$failed"
