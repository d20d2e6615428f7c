#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` into a scratch prefix, moved elsewhere afterwards (the
# programs find their data from where they are, not from the prefix they were
# built for), then checked as an installed tree: install-test.sh BUILD_DIR
set -uo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/built-for" >"$work/install.txt" ||
    { cat "$work/install.txt"; exit 1; }
mv "$work/built-for" "$work/moved"
bash "$(dirname "$0")/check-installed.sh" "$work/moved"
