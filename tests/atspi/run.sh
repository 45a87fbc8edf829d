#!/usr/bin/env bash
# Plays the program over a real accessibility bus: an X server of its own, a
# D-Bus session with the AT-SPI registry, keys typed by xdotool. Needs no
# display and no input of its own.
set -euo pipefail
program=$(realpath "${1:?usage: tests/atspi/run.sh path/to/pamuroko}")
here=$(cd "$(dirname "$0")" && pwd)
exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
  dbus-run-session -- /usr/bin/python3 "$here/play.py" "$program" </dev/null
