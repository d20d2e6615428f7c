#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every command of the README's sh blocks that starts with build/, in order, in a
# scratch folder beside the build: run-readme-commands.sh SOURCE_DIR BUILD_DIR
# The tutor itself runs headless there; with no keys it ends with status 3 at the
# first question, which is as far as a command can take it without a person.
set -uo pipefail
source_dir=$1
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$build_dir" "$work/build"
ln -s "$source_dir/examples" "$work/examples"
cd "$work" || exit 1

failed=0
count=0
while IFS= read -r line; do
    command=${line%%  #*}
    case $command in
        build/quad-crusher*--backend*) ;;
        build/quad-crusher*) command="$command --backend headless" ;;
    esac
    mkdir -p shots
    bash -c "$command" >out.txt 2>&1
    status=$?
    count=$((count + 1))
    if [ $status -ne 0 ] && ! { [ $status -eq 3 ] && [[ $command == build/quad-crusher* ]]; }; then
        echo "FAILED ($status): $command"
        cat out.txt
        failed=1
    fi
done < <(awk '/^```sh/ {inside = 1; next} /^```/ {inside = 0} inside && /^build\// {print}' \
    "$source_dir/README.md")

[ $count -gt 0 ] || { echo "no commands found in README.md"; exit 1; }
echo "$count README commands run"
exit $failed
