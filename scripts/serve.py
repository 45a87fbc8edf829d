#!/usr/bin/env python3
"""Serves a folder on 127.0.0.1 until stopped with Ctrl+C: serve.py PORT FOLDER.

Binds the port before it says anything, so that a port taken by another
program, however late, or one it may not use, gets one line and exit
status 1.
"""
import errno
import functools
import http.server
import sys


def main():
    port, folder = int(sys.argv[1]), sys.argv[2]
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    except OSError as error:
        if error.errno == errno.EADDRINUSE:
            why = "is taken"
        elif error.errno == errno.EACCES:
            why = "is not open to this user (below 1024, only to root)"
        else:
            why = f"cannot be served on ({error.strerror})"
        print(f"web.sh: port {port} on 127.0.0.1 {why}; "
              f"give another, for example: scripts/web.sh {port + 1 if 1024 <= port < 65535 else 8080}",
              file=sys.stderr)
        return 1
    print(f"Serving {folder} on http://127.0.0.1:{port}/ (Ctrl+C stops it)", flush=True)
    with server:
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            print("Stopped.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
