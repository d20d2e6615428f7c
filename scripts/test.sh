#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test
# The Debian package, built, checked by lintian and unpacked to run.
scripts/build-deb.sh
# A short run of every fuzz target (scripts/fuzz-long.sh runs the long campaigns).
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz
