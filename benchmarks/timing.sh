# Helpers of the benchmark scripts: the programs they time, and runs that each write
# $work/out.scr, start with nothing pending on the disk and end with their output synced.

bench_setup() { # default work folder name, then the script's [GLIMMERPACK] [WORKDIR]
  # Sets root, pack (default: the release build of make dist), image (the bare
  # saver.exe), fixture (glimmer-photo-fixture, from beside pack or from build/native)
  # and work, made now and removed at the end.
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  pack=${2:-$root/build/release/native/bin/glimmerpack}
  work=${3:-$root/out/$1}
  image=$root/build/release/win64/bin/saver.exe
  [ -f "$image" ] || image=$root/build/win64/bin/saver.exe
  fixture=$(dirname "$pack")/glimmer-photo-fixture
  [ -x "$fixture" ] || fixture=$root/build/native/bin/glimmer-photo-fixture
  [ -x "$pack" ] && [ -f "$image" ] && [ -x "$fixture" ] || { echo "build first: make dist" >&2; exit 1; }
  mkdir -p "$work"
  trap 'rm -rf "$work"' EXIT
}

# The time program, not the shell's keyword: it reports peak memory too. `command -v`
# answers with the keyword, so the path is searched for the program itself.
time_program=$(type -P time) || { echo "install the time program (package time)" >&2; exit 1; }

run_seconds() { # shell command line -> seconds of one run
  # Nothing left to write from before (the last output's removal, the pictures), so that
  # each run pays for its own bytes only.
  rm -f "$work/out.scr"
  sync
  # The command's own redirection (cat's "> out.scr") must come last, so /dev/null takes
  # only what sh itself would print.
  { "$time_program" -f %e sh -c "$* && sync $work/out.scr" >/dev/null; } 2>&1 | tail -n 1
}

peak_kib() { # command... -> peak resident memory in KiB
  rm -f "$work/out.scr"
  { "$time_program" -f %M "$@" >/dev/null; } 2>&1 | tail -n 1
}

median() { # numbers on stdin, one a line -> their median
  sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

ratio() { # a b -> a / b with two decimals
  awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'
}
