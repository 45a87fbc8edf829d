#!/usr/bin/env bash
# Installs what is missing, once, and runs every check: the formatting, the
# launcher, the metainfo and the Debian package; one widget scenario under
# Valgrind's memcheck; every test built with warnings as errors and clang-tidy;
# the game played over the accessibility bus; the whole suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer; scripts/web.sh on a taken
# port; the web page's tests; and the game played under the screen reader
# Orca on the desktop and on the page in Chromium and Firefox ESR, the three
# at once, judged on what Orca says.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build test package web web-test screenreader
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

scripts/check-format.sh
tests/scripts/web_port_test.sh
scripts/package.sh
scripts/memcheck.sh

cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"
tests/atspi/run.sh build/ci/app/pamuroko  # the game played over the accessibility bus

cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset sanitize -j "$jobs"

scripts/test-web.sh

tests/orca/run-all.sh build/ci/app/pamuroko build/web/site-test build/ci/tests/orca/orca_clearing_order
