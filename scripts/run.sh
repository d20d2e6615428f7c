#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the tutor and runs it on its bundled data disk: scripts/run.sh [OPTIONS...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
# The tutor and its data disk only: the tests are for scripts/test.sh.
cmake --build --preset default --target quad-crusher data_disk
exec build/quad-crusher "$@"
