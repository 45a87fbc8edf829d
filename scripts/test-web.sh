#!/usr/bin/env bash
# The web page's checks: the core's tests compiled to WebAssembly and run
# under node, then the browser tests against the built site: the suite in
# Debian's chromium (playwright-core drives it), and the scenarios every
# engine plays in chromium, firefox-esr, WebKitGTK and WPE WebKit's cog
# (puppeteer-core and selenium-webdriver drive them). No browser or driver is
# downloaded.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh web web-test
cmake --preset web
cmake --build --preset web -j "$(nproc)"
ctest --preset web -j "$(nproc)"

PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
node --test --test-concurrency=4 tests/web/
