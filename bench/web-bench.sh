#!/usr/bin/env bash
# The web page's benchmark: builds the site, then times it in headless
# Chromium against a floor page (see bench/README.md). BENCH_RUNS (15)
# navigations of each page, BENCH_CPU_ROUNDS (3) rounds of BENCH_CPU_SECONDS
# (10) of CPU watch for each page, in turns.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh web web-test
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)" --target web_site
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund >/dev/null
node bench/web_bench.mjs
