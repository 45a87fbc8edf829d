#!/usr/bin/env bash
# Installs what building and running the game need and is missing, builds the
# game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build
cmake --preset run >/dev/null
cmake --build --preset run -j "$(nproc)" --target pamuroko
exec build/run/app/pamuroko
