#!/usr/bin/env bash
# Builds the tutor and runs it on its bundled data disk: scripts/run.sh [OPTIONS...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec build/quad-crusher "$@"
