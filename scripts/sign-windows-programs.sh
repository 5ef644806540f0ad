#!/usr/bin/env bash
# sign-windows-programs.sh FILE...: signs each Windows program in place with osslsigncode,
# with the certificate GLIMMER_SIGN_CERT and the key GLIMMER_SIGN_KEY, and the key's
# password GLIMMER_SIGN_PASS when it has one. The password reaches osslsigncode through a
# file only this user can read, never on a command line that others can see.
set -euo pipefail
: "${GLIMMER_SIGN_CERT:?names no certificate}" "${GLIMMER_SIGN_KEY:?names no key}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
password=()
if [ -n "${GLIMMER_SIGN_PASS:-}" ]; then
  (umask 077 && printf '%s' "$GLIMMER_SIGN_PASS" >"$tmp/password")
  password=(-readpass "$tmp/password")
fi
for program; do
  osslsigncode sign -certs "$GLIMMER_SIGN_CERT" -key "$GLIMMER_SIGN_KEY" "${password[@]}" \
    -h sha256 -n Glimmerbox -in "$program" -out "$tmp/signed" >"$tmp/log" 2>&1 </dev/null || {
    echo "signing $program failed: $(grep -v ':error:' "$tmp/log" | tr '\n' ' ')" >&2
    exit 1
  }
  cat "$tmp/signed" >"$program" # in place, keeping the file's mode
  rm -f "$tmp/signed"
done
