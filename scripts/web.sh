#!/usr/bin/env bash
# Installs what the web page needs, builds the site and serves it on
# http://127.0.0.1:8000/ until stopped. Any static host serves the same folder.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh web
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)" --target web_site
site=build/web/site
echo "Serving $site on http://127.0.0.1:8000/"
exec python3 -m http.server 8000 --bind 127.0.0.1 --directory "$site"
