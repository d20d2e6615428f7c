#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the key-to-sound benchmarks of build/qc_bench (Enter on a right answer
# to the praise's first sample at the sink, beside the least SDL program that
# sounds a key) on a sound server of their own, a PulseAudio null sink, and a
# private Xvfb display.
# Usage: bench/sound_bench.sh [build-folder]   (default: build)
set -u
build=${1:-build}
for tool in Xvfb pulseaudio parec pactl; do
    command -v $tool >/dev/null ||
        { echo "sound_bench: needs $tool (apt-get install xvfb pulseaudio pulseaudio-utils)"; exit 2; }
done
export XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
pulseaudio -n --daemonize=yes --exit-idle-time=-1 --load=module-native-protocol-unix \
    --load="module-null-sink sink_name=bench" 2>/dev/null
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
pactl set-default-sink bench
n=$(( 100 + RANDOM % 400 ))
while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$(( n + 1 )); done
Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$n ]] && break; sleep 0.05; done
DISPLAY=:$n SDL_AUDIODRIVER=pulseaudio "$build/qc_bench" --benchmark_filter='KeyToSound'
status=$?
kill $xvfb; wait $xvfb 2>/dev/null
pulseaudio --kill
rm -rf "$XDG_RUNTIME_DIR"
exit $status
