#!/usr/bin/env bash
# Installs what building and serving the web page need and is missing (no
# browser: those are the tests'), builds the site and serves it on
# http://127.0.0.1:PORT/ until stopped with Ctrl+C. Any static host serves the
# same folder, build/web/site/.
#
#   scripts/web.sh              on port 8000
#   scripts/web.sh 8080         on port 8080 (or: scripts/web.sh --port 8080)
#
# A port that another program holds gets one line and exit status 1, before
# anything is installed or built.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: scripts/web.sh [PORT | --port PORT]   (PORT 1 to 65535; 8000 if none)" >&2
  exit 2
}
port=8000
case $# in
  0) ;;
  1) [ "$1" != --port ] || usage; port=${1#--port=} ;;
  2) [ "$1" = --port ] || usage; port=$2 ;;
  *) usage ;;
esac
[[ "$port" =~ ^[0-9]{1,5}$ ]] && [ "$port" -ge 1 ] && [ "$port" -le 65535 ] || usage
port=$((10#$port))

# Something answers on the port: it is taken. (The server binds it again
# itself before it announces anything, should another program take it while
# the site builds.)
if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
  echo "web.sh: port $port on 127.0.0.1 is taken; give another, for example: scripts/web.sh $((port >= 1024 && port < 65535 ? port + 1 : 8080))" >&2
  exit 1
fi

scripts/install-deps.sh web
cmake --preset site >/dev/null
cmake --build --preset site -j "$(nproc)"
exec python3 scripts/serve.py "$port" build/web/site
