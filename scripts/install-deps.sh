#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when missing;
# with --package, also those that build and check the Debian package (scripts/build-deb.sh).
set -euo pipefail
packages=(cmake ninja-build g++ clang clang-format pkg-config libsdl2-dev libpng-dev
          libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-utils imagemagick sox
          libclang-rt-14-dev desktop-file-utils appstream groff-base)
if [ "${1:-}" = --package ]; then
    packages+=(build-essential debhelper dpkg-dev fakeroot lintian)
fi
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
