#!/usr/bin/env bash
# Builds the libFuzzer harnesses of bench/fuzz with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build/fuzz (a build of its own: the normal build and CI never
# make or run it) and runs each one for a fixed number of inputs, printing
#   fuzz_<name>_execs: N
#   fuzz_<name>_crashes: C
# A harness stops at its first crash, hang (10 s) or memory blow-up; the input is kept in
# build/fuzz/artifacts/<name>/ and the exit status is 1.
#
# Usage: bench/fuzz.sh [-r RUNS] [name...]
#   RUNS   inputs per harness (default 1000000, or QUINTAROLL_FUZZ_RUNS)
#   name   draw_page program_data numbers_file matrix_columns calibration (default: all)
#
# Needs clang and libFuzzer's runtime (Debian's clang and libclang-rt-14-dev): when run as
# root it installs them if they are missing, and says so.
set -euo pipefail
cd "$(dirname "$0")/.."

all=(draw_page program_data numbers_file matrix_columns calibration)
runs="${QUINTAROLL_FUZZ_RUNS:-1000000}"
jobs="${QUINTAROLL_FUZZ_JOBS:-3}"
while getopts "r:" option; do
  case "$option" in
    r) runs="$OPTARG" ;;
    *) sed -n '2,16p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
harnesses=("$@")
((${#harnesses[@]})) || harnesses=("${all[@]}")
for name in "${harnesses[@]}"; do
  [[ " ${all[*]} " == *" $name "* ]] || { echo "No harness named $name (known: ${all[*]})" >&2; exit 2; }
done
[[ "$runs" =~ ^[0-9]+$ ]] || { echo "RUNS must be a whole number, not '$runs'" >&2; exit 2; }

packages=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "The fuzz build needs ${missing[*]}: installing them." >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build=build/fuzz
cmake -S . -B "$build" -G Ninja -DQUINTAROLL_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" >/dev/null
if ! cmake --build "$build" -j "$jobs" --target "${harnesses[@]/#/fuzz_}" >"$build/build.log" 2>&1; then
  grep -E "error|FAILED" "$build/build.log" >&2 || tail -n 20 "$build/build.log" >&2
  echo "The fuzz build failed: see $build/build.log" >&2
  exit 1
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
status=0
for name in "${harnesses[@]}"; do
  seeds="bench/fuzz/corpus/$name"
  corpus="$build/corpus/$name"
  artifacts="$build/artifacts/$name"
  log="$build/fuzz_$name.log"
  mkdir -p "$corpus" "$artifacts"
  rm -f "$artifacts"/*
  dict=()
  [[ -f "bench/fuzz/$name.dict" ]] && dict=("-dict=bench/fuzz/$name.dict")
  # New inputs go to the first folder, so the committed seeds stay as they are.
  "$build/bin/fuzz_$name" -runs="$runs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "${dict[@]}" "$corpus" "$seeds" >"$log" 2>&1 || true
  execs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  crashes="$(find "$artifacts" -type f | wc -l)"
  echo "fuzz_${name}_execs: ${execs:-0}"
  echo "fuzz_${name}_crashes: $crashes"
  if ((crashes)) || [[ -z "$execs" ]]; then
    status=1
    echo "fuzz_$name: see $log and $artifacts/" >&2
  fi
done
exit "$status"
