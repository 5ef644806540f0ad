#!/usr/bin/env bash
# throwaway-certificate.sh DIR [PASSWORD]: a self-signed code-signing certificate for
# tests, DIR/cert.pem and its key DIR/key.pem (encrypted with PASSWORD when given).
# Never kept: the tests make one in a temporary folder each time.
set -euo pipefail
dir=$1
encryption=(-nodes)
[ $# -lt 2 ] || encryption=(-passout "file:$dir/password")
[ $# -lt 2 ] || (umask 077 && printf '%s' "$2" >"$dir/password")
openssl req -x509 -newkey rsa:2048 "${encryption[@]}" -days 2 -subj '/CN=Glimmerbox test' \
  -addext extendedKeyUsage=codeSigning -keyout "$dir/key.pem" -out "$dir/cert.pem" 2>/dev/null
rm -f "$dir/password"
