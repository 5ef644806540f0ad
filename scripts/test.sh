#!/usr/bin/env bash
# Runs every test of the native and the 64-bit Windows tree (the latter under Wine)
# and closes with one summary line over both.
set -uo pipefail
cd "$(dirname "$0")/.."
passed=0 failed=0
for tree in build/native build/win64; do
  echo "== tests in $tree"
  log=$(mktemp)
  (cd "$tree" && ctest --output-on-failure -j "$(nproc)" --timeout 600) 2>&1 | tee "$log"
  line=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
  if [ -n "$line" ]; then
    total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
    bad=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$line")
    passed=$((passed + total - bad)); failed=$((failed + bad))
  else
    echo "no test result from $tree" >&2; failed=$((failed + 1))
  fi
  rm -f "$log"
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
