#!/usr/bin/env bash
# Runs every fuzz target with libFuzzer for SECONDS seconds each (default 60) and prints
# one line per target: its time, executions and result. Builds them first with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer into build/fuzz. New inputs and any
# crash go to build/fuzz/found and build/fuzz/artifacts, never into the checked-in corpus.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGLIMMER_FUZZ=ON -DGLIMMER_SANITIZE=ON >/dev/null || exit 1
cmake --build "$build" -j 2 --target fuzz_targets >/dev/null || exit 1

failed=0
summary=()
while read -r name dict corpus; do
  [ -z "$name" ] && continue
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then continue; fi
  work=$build/found/$name
  mkdir -p "$work" "$build/artifacts"
  log=$build/found/$name.log
  # shellcheck disable=SC2086
  "$build/bin/${name}_fuzz" -max_total_time="$seconds" -print_final_stats=1 -dict="$dict" \
    -artifact_prefix="$build/artifacts/$name-" "$work" $corpus >"$log" 2>&1
  status=$?
  runs=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+).*/\1/p' "$log" | tail -n 1)
  took=$(sed -nE 's/^Done [0-9]+ runs in ([0-9]+) second.*/\1/p' "$log" | tail -n 1)
  if [ "$status" -eq 0 ]; then
    result="no crash, leak or sanitizer report"
  else
    result="FAILED (exit $status), see $log and $build/artifacts"
    failed=1
  fi
  summary+=("$(printf '%-14s %5ss %12s executions  %s' "$name" "${took:-?}" "${runs:-?}" "$result")")
done <"$build/fuzz-targets.txt"
printf '%s\n' "${summary[@]}"
exit "$failed"
