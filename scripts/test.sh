#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then builds once more under
# AddressSanitizer and UndefinedBehaviorSanitizer and runs the tests that need no display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
jobs=$(nproc)

bash "$root/scripts/build.sh" build
ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs"

bash "$root/scripts/build.sh" build-sanitize -DBQ_SANITIZE=ON -DBQ_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions="$root/tests/lsan.supp":print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure --parallel "$jobs" -LE gui
