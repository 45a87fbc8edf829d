#!/usr/bin/env bash
# scripts/web.sh and the server it starts, on a port another program holds:
# one line, exit status 1 and no traceback, whether the port is held before
# the script starts or taken while the site builds; a wrong port is refused;
# a free port is served and Ctrl+C stops the server quietly.
set -euo pipefail
cd "$(dirname "$0")/../.."

scratch=$(mktemp -d)
holder=
trap '[ -z "$holder" ] || kill "$holder" 2>/dev/null; rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

# Holds a port of 127.0.0.1 until killed, listening or only bound; sets
# $holder and $port.
hold_port() { # hold_port listen|bind
  rm -f "$scratch/port"
  python3 -c '
import socket, sys, time
s = socket.socket()
s.bind(("127.0.0.1", 0))
if sys.argv[1] == "listen":
    s.listen()
open(sys.argv[2], "w").write(str(s.getsockname()[1]))
time.sleep(600)' "$1" "$scratch/port" &
  holder=$!
  for _ in $(seq 100); do [ -s "$scratch/port" ] && break; sleep 0.05; done
  port=$(cat "$scratch/port")
}
release_port() { kill "$holder"; wait "$holder" 2>/dev/null || true; holder=; }

# expect_one_line_and_status "what" status command...
expect_one_line_and_status() {
  local what=$1 status=$2 rc=0
  shift 2
  "$@" >"$scratch/out" 2>"$scratch/err" </dev/null || rc=$?
  [ "$rc" -eq "$status" ] || fail "$what: exit status $rc, not $status"
  [ ! -s "$scratch/out" ] || fail "$what: printed on stdout: $(cat "$scratch/out")"
  [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "$what: not one line on stderr: $(cat "$scratch/err")"
  ! grep -q Traceback "$scratch/err" || fail "$what: a traceback"
}

hold_port listen
expect_one_line_and_status "web.sh on a port held before it starts" 1 scripts/web.sh "$port"
grep -q "port $port .*taken" "$scratch/err" || fail "web.sh does not name the taken port: $(cat "$scratch/err")"
expect_one_line_and_status "web.sh --port on a port held before it starts" 1 scripts/web.sh --port "$port"
release_port

# Bound but not listening: nothing answers, as when another program takes the
# port between the script's look and the server's start.
hold_port bind
expect_one_line_and_status "the server on a port taken late" 1 python3 scripts/serve.py "$port" "$scratch"
grep -q "port $port .*taken" "$scratch/err" || fail "the server does not name the taken port: $(cat "$scratch/err")"
release_port

for wrong in 0 65536 eighty 80x "--port" "8000 8001" "--prot 8000"; do
  # shellcheck disable=SC2086 # the words of a case are separate arguments
  expect_one_line_and_status "web.sh $wrong" 2 scripts/web.sh $wrong
done

# A free port: the server says where, serves the folder and stops on Ctrl+C.
hold_port bind
release_port
echo pamuroko >"$scratch/index.html"
# With job control on, the server in the background takes Ctrl+C's SIGINT as
# it would in the foreground (otherwise the shell has it ignore SIGINT).
set -m
python3 scripts/serve.py "$port" "$scratch" >"$scratch/out" 2>"$scratch/err" &
server=$!
set +m
for _ in $(seq 100); do grep -q Serving "$scratch/out" && break; sleep 0.05; done
grep -qx "Serving $scratch on http://127.0.0.1:$port/ (Ctrl+C stops it)" "$scratch/out" ||
  fail "the server's first line: $(cat "$scratch/out")"
[ "$(python3 -c 'import sys, urllib.request; print(urllib.request.urlopen(sys.argv[1]).read().decode().strip())' \
  "http://127.0.0.1:$port/")" = pamuroko ] || fail "the server does not serve the folder"
kill -INT "$server"
rc=0
wait "$server" || rc=$?
[ "$rc" -eq 0 ] || fail "the server stopped by Ctrl+C: exit status $rc"
! grep -q Traceback "$scratch/err" || fail "the server stopped by Ctrl+C: a traceback"

[ "$failures" -eq 0 ] && echo "web.sh port handling: ok"
[ "$failures" -eq 0 ]
