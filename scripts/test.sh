#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test:
# the core and the windows, then the whole suite again under AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1 ctest --preset sanitize -j "$jobs"

# The launcher, the metainfo and the Debian package.
scripts/check-package.sh

# One widget scenario under Valgrind's memcheck.
scripts/memcheck.sh
