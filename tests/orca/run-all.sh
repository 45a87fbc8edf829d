#!/usr/bin/env bash
# Plays the game under Orca on the three front ends at once, each run in its
# own namespace with its own X server, buses and /tmp (see run.sh), and
# fails if any of them fails:
#
#   tests/orca/run-all.sh build/ci/app/pamuroko build/web/site-test build/ci/tests/orca/orca_clearing_order
#
# Each one's output goes to build/orca/FRONT_END.out (under ORCA_LOGS, as
# run.sh's logs) and is shown whole when that run ends.
set -euo pipefail
program=${1:?usage: tests/orca/run-all.sh PROGRAM SITE PLANNER}
site=${2:?the site}
planner=${3:?the planner, orca_clearing_order}
here=$(cd "$(dirname "$0")" && pwd)
outputs=$(realpath -m "${ORCA_LOGS:-$here/../../build/orca}")
mkdir -p "$outputs"

declare -A front_end_of
for front_end in desktop chromium firefox; do
  target=$site
  [ "$front_end" != desktop ] || target=$program
  "$here/run.sh" "$front_end" "$target" "$planner" >"$outputs/$front_end.out" 2>&1 &
  front_end_of[$!]=$front_end
done

failed=()
for _ in "${!front_end_of[@]}"; do
  status=0
  wait -n -p ended || status=$?
  front_end=${front_end_of[$ended]}
  echo "=== Orca on the $front_end (exit status $status)"
  cat "$outputs/$front_end.out"
  [ "$status" -eq 0 ] || failed+=("$front_end")
done
if [ "${#failed[@]}" -gt 0 ]; then
  echo "Orca's runs failed on: ${failed[*]}" >&2
  exit 1
fi
