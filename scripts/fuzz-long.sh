#!/usr/bin/env bash
# The long fuzz campaigns: builds the fuzz preset and runs every target (or the
# ones named) for SECONDS each, JOBS at a time. Corpora grow in
# build-fuzz/fuzz/work/NAME/corpus and carry over from one campaign to the next;
# faults are saved in build-fuzz/fuzz/work/NAME/artifacts.
# usage: scripts/fuzz-long.sh [-t SECONDS] [-j JOBS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=3600
jobs=$(nproc)
while getopts "t:j:" opt; do
    case $opt in
        t) seconds=$OPTARG ;;
        j) jobs=$OPTARG ;;
        *) echo "usage: $0 [-t SECONDS] [-j JOBS] [TARGET...]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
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
    grep -E '^(==[0-9]+==ERROR|SUMMARY|artifact_prefix|Test unit written)' "$build/fuzz/logs/$t.log" || true
done
exit $failed
