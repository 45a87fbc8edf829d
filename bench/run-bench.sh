#!/usr/bin/env bash
# Measures the whole program on a private Xvfb server against its floors: a
# bare Qt window with the same menu bar (start-up, peak memory), the least Qt
# program that shows a running analog clock (the CPU the running stopwatch
# may cost), and beside it a bare Qt program with one empty 200 ms timer.
# It measures start-up to the menu window mapped, peak memory, "ゲーム" to the
# dealt cards on screen, and the CPU time of the program and of the X server
# while the stopwatch runs. The four programs take turns, session by
# session, their order rotated every round.
#
#   BENCH_REPS         measured sessions of each program (default 11)
#   BENCH_CPU_REPS     how many of them also watch the CPU (default 5)
#   BENCH_CPU_SECONDS  length of that watch (default 20)
#   BENCH_SETTLE_MS    time from the game shown (or the window mapped) to the
#                      CPU watch (default 500); 62000 watches a stopwatch that
#                      has been round its dial once
#   BENCH_BUILD_DIR    build directory (default build/bench), built when needed
#   BENCH_GAME         the program (default $BENCH_BUILD_DIR/app/pamuroko)
#
# Exits 1 when a target is missed, 2 when it cannot measure.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
reps=${BENCH_REPS:-11}
cpu_reps=${BENCH_CPU_REPS:-5}
cpu_seconds=${BENCH_CPU_SECONDS:-20}
settle_ms=${BENCH_SETTLE_MS:-500}
build=${BENCH_BUILD_DIR:-$root/build/bench}
game=${BENCH_GAME:-$build/app/pamuroko}
floor=$build/bench/pamuroko-floor
timer=$build/bench/pamuroko-bare-timer
clock=$build/bench/pamuroko-analog-clock
probe=$build/bench/pamuroko-session-probe

# What this script itself needs beyond the project's build tools.
packages=(xvfb libx11-dev libxtst-dev libbenchmark-dev fonts-ipafont-gothic fonts-ipafont-mincho)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
  else
    echo "Please install: sudo apt-get install ${missing[*]}" >&2
    exit 2
  fi
fi

# Always brought up to date: a stale program would be measured silently.
[ -f "$build/CMakeCache.txt" ] ||
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPAMUROKO_BUILD_BENCH=ON >/dev/null
targets=(pamuroko-floor pamuroko-bare-timer pamuroko-analog-clock pamuroko-session-probe)
[ -n "${BENCH_GAME:-}" ] || targets+=(pamuroko)
cmake --build "$build" --target "${targets[@]}" >/dev/null

work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$work/display" >/dev/null 2>"$work/xvfb.log" &
server=$!
# The server's own end is no failure of the script: the exit status stays the script's.
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
if ! [ -s "$work/display" ] || ! kill -0 "$server" 2>/dev/null; then
  echo "Xvfb did not start, so there is no display to measure on. It said:" >&2
  sed 's/^/  /' "$work/xvfb.log" >&2
  exit 2
fi
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
unset WAYLAND_DISPLAY

session() {  # program, watch the CPU (0/1)
  local cpu=0 settle=500
  [ "$2" -eq 1 ] && cpu=$cpu_seconds settle=$settle_ms
  case "$1" in
    game)
      # The probe knows from the game's layout which pixels show the dealt cards.
      "$probe" --title "ぱむろこ" --game-title "ぱむろこゲーム" --cpu-seconds "$cpu" --settle-ms "$settle" \
        --server-pid "$server" -- "$game"
      ;;
    floor) "$probe" --title "ぱむろこ" --cpu-seconds "$cpu" --settle-ms "$settle" --server-pid "$server" -- "$floor" ;;
    timer) "$probe" --title "ぱむろこ" --cpu-seconds "$cpu" --settle-ms "$settle" --server-pid "$server" -- "$timer" ;;
    clock) "$probe" --title "ぱむろこ" --cpu-seconds "$cpu" --settle-ms "$settle" --server-pid "$server" -- "$clock" ;;
  esac
}

echo "Sessions: $reps of each program after one warm-up each, $cpu_reps of them watching the CPU for ${cpu_seconds} s."
programs=(floor timer clock game)
for rep in $(seq 0 "$reps"); do
  order=()
  for i in 0 1 2 3; do order+=("${programs[$(((rep + i) % 4))]}"); done
  for program in "${order[@]}"; do
    watch_cpu=0
    [ "$rep" -ge 1 ] && [ "$rep" -le "$cpu_reps" ] && watch_cpu=1
    line=$(session "$program" "$watch_cpu") || { echo "$program session failed: $line" >&2; exit 1; }
    [ "$rep" -ge 1 ] && echo "$program $line" >>"$work/sessions"
    printf '.'
  done
done
echo

LC_ALL=C awk -v cpu_seconds="$cpu_seconds" '
  function median(program, key,   n, i, j, t, v, count) {
    count = 0
    for (i = 1; i <= rows[program]; i++) {
      v = value[program, i, key]
      if (v != "" && v != "na") list[++count] = v + 0
    }
    if (count == 0) return "na"
    for (i = 2; i <= count; i++) for (j = i; j > 1 && list[j - 1] > list[j]; j--) { t = list[j]; list[j] = list[j - 1]; list[j - 1] = t }
    return count % 2 ? list[(count + 1) / 2] : (list[count / 2] + list[count / 2 + 1]) / 2
  }
  function round_by_round(floor, name,   i, g, f, line) {
    line = ""
    for (i = 1; i <= rows["game"] && i <= rows[floor]; i++) {
      g = value["game", i, "cpu_percent"]; f = value[floor, i, "cpu_percent"]
      if (g != "" && g != "na" && f != "" && f != "na" && f > 0) line = line sprintf(" %.2f", g / f)
    }
    if (line != "") print "CPU game / " name ", round by round:" line
  }
  function show(x, format) { return x == "na" ? "n/a" : sprintf(format, x) }
  function ratio(a, b) { return (a == "na" || b == "na" || b == 0) ? "n/a" : sprintf("%.3f", a / b) }
  # Widths count bytes here (LC_ALL=C); each kana takes three bytes and two columns.
  function row(name, g, f, format, target, met,   kana) {
    kana = gsub(/\343/, "&", name)
    printf "%-" (30 + kana) "s %10s %10s %8s   %-26s %s\n", name, show(g, format), show(f, format), ratio(g, f), target, met
    if (met == "NO") missed = 1
  }
  {
    rows[$1]++
    for (i = 2; i <= NF; i++) { split($i, kv, "="); value[$1, rows[$1], kv[1]] = kv[2] }
  }
  END {
    gs = median("game", "startup_ms"); fs = median("floor", "startup_ms")
    gm = median("game", "peak_kib"); fm = median("floor", "peak_kib")
    gm = gm == "na" ? gm : gm / 1024; fm = fm == "na" ? fm : fm / 1024
    gc = median("game", "game_shown_ms"); gp = median("game", "game_mapped_ms")
    gu = median("game", "cpu_percent"); tu = median("timer", "cpu_percent"); cu = median("clock", "cpu_percent")
    gx = median("game", "server_cpu_percent"); tx = median("timer", "server_cpu_percent")
    cx = median("clock", "server_cpu_percent")
    gw = median("game", "wakeups_per_s"); tw = median("timer", "wakeups_per_s"); cw = median("clock", "wakeups_per_s")
    printf "\n%-30s %10s %10s %8s   %-26s %s\n", "median", "game", "floor", "ratio", "target", "met"
    row("start-up to menu mapped, ms", gs, fs, "%.1f", "<= 1.15 x floor", (gs != "na" && fs != "na" && gs <= 1.15 * fs) ? "yes" : "NO")
    row("peak memory, MiB", gm, fm, "%.1f", sprintf("<= floor + 10 (%+.1f)", gm - fm), (gm != "na" && fm != "na" && gm <= fm + 10) ? "yes" : "NO")
    row("ゲーム to cards shown, ms", gc, "na", "%.1f", "<= 50", (gc != "na" && gc <= 50) ? "yes" : "NO")
    row("ゲーム to window mapped, ms", gp, "na", "%.1f", "", "")
    printf "\n%-30s %10s %10s %8s   %-26s %s\n", sprintf("stopwatch running, %s s", cpu_seconds), "game", "clock", "ratio", "target", "met"
    row("CPU, % of a core", gu, cu, "%.4f", "< analog clock", gu == "na" || cu == "na" ? "not watched" : gu < cu ? "yes" : "NO")
    row("X server CPU, same time, %", gx, cx, "%.4f", "", "")
    row("wake-ups per second", gw, cw, "%.1f", "", "")
    printf "\n%-30s %10s %10s %8s\n", "beside the bare timer", "game", "bare timer", "ratio"
    row("CPU, % of a core", gu, tu, "%.4f", "", "")
    row("X server CPU, same time, %", gx, tx, "%.4f", "", "")
    row("wake-ups per second", gw, tw, "%.1f", "", "")
    # The same ratios window by window: the programs ran in the same round.
    round_by_round("clock", "analog clock")
    round_by_round("timer", "bare timer")
    exit missed
  }' "$work/sessions"
