#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the window benchmarks of build/qc_bench (frame presented, start to title,
# idle CPU at the name question; key to pixel and idle CPU at a blinking cursor
# beside the least SDL program) on a private Xvfb display, with SDL's dummy
# sound device.
# Usage: bench/window_bench.sh [build-folder]   (default: build)
set -u
build=${1:-build}
command -v Xvfb >/dev/null || { echo "window_bench: needs Xvfb (apt-get install xvfb)"; exit 2; }
n=$(( 100 + RANDOM % 400 ))
while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$(( n + 1 )); done
Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$n ]] && break; sleep 0.05; done
DISPLAY=:$n SDL_AUDIODRIVER=dummy "$build/qc_bench" --benchmark_filter='Window|MinimalSdl|ScaleWholeFrame|ScaleOneCell'
status=$?
kill $xvfb; wait $xvfb 2>/dev/null
exit $status
