#!/usr/bin/env bash
# Runs one fuzz target for SECONDS: its committed seeds are read, never written;
# new inputs go to a corpus in the build folder, faults to its artifacts folder.
# usage: run-fuzzer.sh BUILD_DIR NAME SECONDS [libFuzzer options...]
set -euo pipefail
build=$1 name=$2 seconds=$3
shift 3
seeds="$(cd "$(dirname "$0")" && pwd)/$name"
work="$build/fuzz/work/$name"
mkdir -p "$work/corpus" "$work/artifacts"
# The whole program needs long key scripts to get past the dialog and into a run.
length=()
case $name in program*) length=(-max_len=3000 -len_control=0) ;; esac
exec "$build/fuzz/fuzz_$name" "$work/corpus" "$seeds" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/artifacts/" "${length[@]}" "$@"
