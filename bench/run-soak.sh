#!/usr/bin/env bash
# A long session of the whole program through its real windows on the
# offscreen platform (pamuroko-soak): whole games and hours of stopwatch
# ticks as fast as they go, the memory sampled along the way. Prints the
# figures and "memory flat: yes" or "memory flat: no".
#
#   SOAK_WARMUP_GAMES  games before the first sample (default 100)
#   SOAK_WARMUP_TICKS  stopwatch ticks before the first sample (default 20000)
#   SOAK_TICKS         stopwatch ticks of 200 ms sampled (default 450000, 25 h)
#   SOAK_GAMES         games sampled (default 800)
#   SOAK_SAMPLES       samples in each of the two (default 40)
#   SOAK_SAMPLES_FILE  also writes every sample there, as CSV
#   SOAK_BUILD_DIR     build directory (default build/bench), built when needed
#   QT_QPA_PLATFORM    another platform, e.g. xcb under Xvfb (default offscreen)
#
# The memory is flat when the heap in use grows by less than 1 KiB per 1000
# ticks and by less than 2 KiB per 100 games, as least-squares slopes over
# the samples after the warm-up. malloc's smallest chunk is 32 bytes, so a
# block kept for every tick adds 31 KiB per 1000 ticks, and one kept for
# every game 3.1 KiB per 100 games: the limits catch one small block kept
# every 30 ticks or every game. With malloc's per-thread cache off the heap
# figure is exact to the chunk, and a flat run's slopes stay under a tenth
# of the limits. The resident size is shown but not judged: it moves by
# whole pages as freed memory is reused, and misses small leaks.
#
# Exits 1 when the memory is not flat.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${SOAK_BUILD_DIR:-$root/build/bench}

[ -f "$build/CMakeCache.txt" ] ||
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPAMUROKO_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target pamuroko-soak >/dev/null

args=(--warmup-games "${SOAK_WARMUP_GAMES:-100}" --warmup-ticks "${SOAK_WARMUP_TICKS:-20000}"
  --ticks "${SOAK_TICKS:-450000}" --games "${SOAK_GAMES:-800}" --samples "${SOAK_SAMPLES:-40}")
[ -z "${SOAK_SAMPLES_FILE:-}" ] || args+=(--samples-file "$SOAK_SAMPLES_FILE")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
# The blocks malloc's per-thread cache keeps would count as in use.
GLIBC_TUNABLES=${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.tcache_count=0 \
  XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
  "$build/bench/pamuroko-soak" "${args[@]}" | tee "$work/out"

LC_ALL=C awk '
  /^result / {
    for (i = 2; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] + 0 }
    ticks_ok = v["heap_per_1000_ticks_kib"] < 1
    games_ok = v["heap_per_100_games_kib"] < 2
    printf "\nheap growth per 1000 ticks %+.3f KiB (limit 1): %s\n", v["heap_per_1000_ticks_kib"], ticks_ok ? "flat" : "GROWS"
    printf "heap growth per 100 games  %+.3f KiB (limit 2): %s\n", v["heap_per_100_games_kib"], games_ok ? "flat" : "GROWS"
    flat = ticks_ok && games_ok
    printf "memory flat: %s\n", flat ? "yes" : "no"
    seen = 1
  }
  END { if (!seen) { print "memory flat: no (the soak did not finish)"; exit 1 } exit flat ? 0 : 1 }' "$work/out"
