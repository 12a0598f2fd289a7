#!/usr/bin/env bash
# Installs what is missing, builds Quintaroll with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# Line tables are all the debug information the sanitizers' reports need (file, line and
# function of every frame); full debug information makes the build markedly slower.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DQUINTAROLL_TESTS=ON -DQUINTAROLL_SANITIZE=ON
cmake --build build/test --parallel

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp"
ctest --test-dir build/test --output-on-failure --parallel "$(nproc)"
