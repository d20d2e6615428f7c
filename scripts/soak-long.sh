#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A long sitting at the bundled course under the sanitizers: PROBLEMS problems
# (default 100,000) in one run of the program, checked against the model of the
# lesson that typed them (tests/soak/session_soak_test.cpp).
# usage: scripts/soak-long.sh [PROBLEMS]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset test >/dev/null
cmake --build --preset test
QC_SOAK_PROBLEMS=${1:-100000} build-test/tests/qc_tests --gtest_filter='Soak.*' 2>&1 |
    grep -v '^quad-crusher: report saved'
