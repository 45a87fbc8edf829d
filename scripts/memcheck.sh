#!/usr/bin/env bash
# Runs a short widget scenario under Valgrind's memcheck on the offscreen
# platform: one seed of the random widget events (menu, instructions, games
# played and left, close boxes, timeouts, the end with "おわり"). Fails on any
# memory error and on any block definitely lost, apart from what Qt and
# fontconfig own (scripts/valgrind.supp).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build test
build=build/memcheck
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAMUROKO_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target ui_widget_events_test

QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
  --errors-for-leak-kinds=definite --error-exitcode=1 --num-callers=40 \
  --suppressions=scripts/valgrind.supp \
  "$build/tests/ui_events/ui_widget_events_test" randomEventsKeepTheWindowsTrueToTheGame:0
