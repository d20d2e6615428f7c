#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzz target for SECONDS: its committed seeds are read, never written;
# new inputs go to a corpus, faults to the artifacts folder in the build folder.
# The corpus is BUILD_DIR/fuzz/work/NAME/corpus, or QC_FUZZ_CORPUS/NAME when
# QC_FUZZ_CORPUS is set: a folder kept apart from the build, so that the long
# campaigns start where the last one stopped. A kept corpus is minimised after
# each run (only the inputs that add coverage stay), so it does not grow for ever.
# usage: run-fuzzer.sh BUILD_DIR NAME SECONDS [libFuzzer options...]
set -euo pipefail
build=$1 name=$2 seconds=$3
shift 3
seeds="$(cd "$(dirname "$0")" && pwd)/$name"
work="$build/fuzz/work/$name"
corpus="${QC_FUZZ_CORPUS:+$QC_FUZZ_CORPUS/$name}"
corpus="${corpus:-$work/corpus}"
mkdir -p "$corpus" "$work/artifacts"
fuzzer="$build/fuzz/fuzz_$name"
# The whole program needs long key scripts to get past the dialog and into a run.
length=()
case $name in program*) length=(-max_len=3000 -len_control=0) ;; esac
status=0
"$fuzzer" "$corpus" "$seeds" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/artifacts/" "${length[@]}" "$@" || status=$?
if [ -n "${QC_FUZZ_CORPUS:-}" ]; then
    rm -rf "$corpus.new"
    mkdir -p "$corpus.new"
    if "$fuzzer" -merge=1 -timeout=10 -rss_limit_mb=2048 "${length[@]}" "$corpus.new" "$corpus" \
        >"$work/merge.log" 2>&1; then
        rm -rf "$corpus"
        mv "$corpus.new" "$corpus"
        echo "kept corpus: $(find "$corpus" -type f | wc -l) inputs in $corpus"
    else
        rm -rf "$corpus.new"
        echo "kept corpus not minimised (see $work/merge.log): $corpus"
    fi
fi
exit $status
