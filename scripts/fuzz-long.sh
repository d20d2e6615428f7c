#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The long fuzz campaigns: builds the fuzz preset and runs every target (or the
# ones named) for SECONDS each, JOBS at a time. Each target's corpus is kept in
# CORPUS/NAME, outside the build folder, and minimised after every campaign, so
# that the next campaign starts where this one stopped (default CORPUS:
# $QC_FUZZ_CORPUS, else ~/.cache/quad-crusher/fuzz-corpus; delete it to start
# afresh from the committed seeds in tests/fuzz/NAME). Faults are saved in
# build-fuzz/fuzz/work/NAME/artifacts.
# usage: scripts/fuzz-long.sh [-t SECONDS] [-j JOBS] [-c CORPUS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=3600
jobs=$(nproc)
corpus=${QC_FUZZ_CORPUS:-${XDG_CACHE_HOME:-$HOME/.cache}/quad-crusher/fuzz-corpus}
while getopts "t:j:c:" opt; do
    case $opt in
        t) seconds=$OPTARG ;;
        j) jobs=$OPTARG ;;
        c) corpus=$OPTARG ;;
        *) echo "usage: $0 [-t SECONDS] [-j JOBS] [-c CORPUS] [TARGET...]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
mkdir -p "$corpus"
export QC_FUZZ_CORPUS
QC_FUZZ_CORPUS=$(cd "$corpus" && pwd)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
build=$PWD/build-fuzz
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for f in "$build"/fuzz/fuzz_*; do targets+=("${f##*/fuzz_}"); done
fi
mkdir -p "$build/fuzz/logs"
failed=0
running=0
for t in "${targets[@]}"; do
    tests/fuzz/run-fuzzer.sh "$build" "$t" "$seconds" \
        >"$build/fuzz/logs/$t.log" 2>&1 &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
done
while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done
for t in "${targets[@]}"; do
    printf '%-22s %s\n' "$t" "$(grep -E '^#[0-9]+[[:space:]]+DONE' "$build/fuzz/logs/$t.log" | tail -1)"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|artifact_prefix|Test unit written|kept corpus)' "$build/fuzz/logs/$t.log" || true
done
exit $failed
