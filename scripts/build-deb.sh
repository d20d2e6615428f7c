#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the repository's files (debian/) and checks it:
# lintian's errors fail the build, and the package, unpacked into a scratch root,
# must pass the same check as an installed tree (tests/install/check-installed.sh).
# Leaves build-deb/quad-crusher_VERSION_ARCH.deb (and its -dbgsym package).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --package
out=build-deb
rm -rf "$out"
mkdir -p "$out/src"
# Built from a copy of the repository without its build folders, so that
# dpkg-buildpackage leaves its products in build-deb/ and nowhere else.
tar --exclude=./.git --exclude='./build' --exclude='./build-*' --exclude=./reports \
    --exclude=./tests/web/node_modules -cf - . | tar -xf - -C "$out/src"
(cd "$out/src" && dpkg-buildpackage -b -us -uc -j"$(nproc)") >"$out/build.log" 2>&1 ||
    { tail -n 15 "$out/build.log" | cut -c1-300; echo "dpkg-buildpackage failed: $out/build.log"; exit 1; }
deb=$(ls "$out"/quad-crusher_*.deb)
echo "built $deb"
dpkg-deb --field "$deb" Depends
lintian --fail-on error "$out"/*.changes
mkdir "$out/root"
dpkg-deb -x "$deb" "$out/root"
tests/install/check-installed.sh "$out/root/usr"
