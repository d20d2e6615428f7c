#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing for what is asked:
#   install-deps.sh            building and running the tutor (scripts/run.sh)
#   install-deps.sh --test     also the tests, benchmarks and fuzz targets (scripts/test.sh)
#   install-deps.sh --package  also building and checking the Debian package (scripts/build-deb.sh)
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config libsdl2-dev libpng-dev libspeechd-dev)
# What checks an installed tree: the menu entry, the metainfo and the man pages.
install_check=(desktop-file-utils appstream groff-base)
case "${1:-}" in
    "") ;;
    --test)
        packages+=(clang clang-format libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev
                   xvfb xdotool x11-utils imagemagick sox "${install_check[@]}") ;;
    --package) packages+=(build-essential debhelper dpkg-dev fakeroot lintian "${install_check[@]}") ;;
    *) echo "usage: install-deps.sh [--test | --package]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
