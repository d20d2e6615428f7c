#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page's tests: builds the page (and the native program, whose headless
# screens the page's must match), then drives the page in Debian's chromium
# through playwright-core. It needs emscripten, chromium and an npm package
# besides the usual build, and installs them when missing. Arguments: a part of a
# test's name, to run only the tests whose name has it; or first
# --skip-unavailable (as the test suite runs it): when those cannot be installed
# here, say so and exit 77, which the suite counts as skipped.
set -euo pipefail
cd "$(dirname "$0")/../.."
unavailable=1
if [ "${1:-}" = --skip-unavailable ]; then
    unavailable=77
    shift
fi
missing=()
command -v chromium >/dev/null || missing+=(chromium)
command -v npm >/dev/null || missing+=(npm)
command -v emcmake >/dev/null || missing+=(emscripten)
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    { $sudo apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"; } ||
        { echo "web page tests: cannot install ${missing[*]}"; exit $unavailable; }
fi
# The exact version named in package.json (one that Debian 12's node 18 runs);
# playwright-core drives the browser that is installed and downloads none.
installed() {
    node -p "require('./tests/web/node_modules/playwright-core/package.json').version" 2>/dev/null
}
wanted="$(node -p "require('./tests/web/package.json').dependencies['playwright-core']")"
[ "$(installed)" = "$wanted" ] ||
    (cd tests/web && npm install --no-audit --no-fund --no-save --loglevel=error) ||
    { echo "web page tests: cannot install playwright-core"; exit $unavailable; }
scripts/build-web.sh >/dev/null
cmake --build --preset default --target quad-crusher course-gen >/dev/null
CHROMIUM="$(command -v chromium)" node tests/web/page_test.js "$@"
