#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (each in a process of its own, and
# each test program once more whole, in one process), then builds and runs the whole suite
# again under AddressSanitizer and UndefinedBehaviorSanitizer.
#   --quick   skip the sanitizer pass
set -euo pipefail
cd "$(dirname "$0")"
quick=0
[ "${1:-}" = "--quick" ] && quick=1
scripts/deps.sh
jobs=$(nproc)

run_suite() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j"$jobs"
  ctest --preset "$1" -j"$jobs"
}

run_suite default
[ $quick -eq 1 ] || run_suite asan
