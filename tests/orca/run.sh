#!/usr/bin/env bash
# Plays the game under the screen reader Orca and judges what it says, on the
# desktop program or on the page in Chromium or Firefox ESR:
#
#   tests/orca/run.sh desktop build/ci/app/pamuroko build/ci/tests/orca/orca_clearing_order
#   tests/orca/run.sh chromium build/web/site-test build/ci/tests/orca/orca_clearing_order
#
# Everything runs in a PID namespace with a private /tmp: an X server, a
# D-Bus session with the accessibility bus, speech-dispatcher and Orca of its
# own, all gone when the run ends. Orca's log and the programs' output stay in
# build/orca/FRONT_END (ORCA_LOGS to choose another place).
set -euo pipefail
front_end=${1:?usage: tests/orca/run.sh desktop|chromium|firefox PROGRAM-OR-SITE PLANNER}
target=$(realpath "${2:?the program or the site}")
planner=$(realpath "${3:?the planner, orca_clearing_order}")
here=$(cd "$(dirname "$0")" && pwd)
for path in "$target" "$planner"; do
  # The run's own /tmp hides the machine's.
  [[ "$path" != /tmp/* ]] || { echo "run.sh: $path is under /tmp, which the run cannot see" >&2; exit 2; }
done
logs=$(realpath -m "${ORCA_LOGS:-$here/../../build/orca}/$front_end")
rm -rf "$logs" && mkdir -p "$logs"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(--user --map-root-user)
exec unshare "${as_root[@]}" --pid --fork --kill-child --mount --mount-proc \
  sh -c 'mount -t tmpfs tmpfs /tmp && exec /usr/bin/python3 "$0" "$@"' \
  "$here/listen.py" "$front_end" "$target" "$planner" "$logs" </dev/null
