#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the tutor as a web page into build-web/: index.html and the files beside
# it (index.js, index.wasm, index.data, the service worker offline.js that keeps
# them offline, the manifest and icons for a home screen, and each file's .gz),
# to be served by any static web server.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v emcmake >/dev/null; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: emscripten"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq emscripten
fi
# The page carries the data disk that the native quad-disk makes from course/.
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target data_disk
# Debian's emcc runs its JavaScript optimiser under node with Debian's modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web
# Each file beside its gzip form, for a server that sends those where the
# browser takes them (a third of the bytes).
for file in index.html index.js index.wasm index.data offline.js manifest.webmanifest; do
    gzip -9 -k -f "build-web/$file"
done
echo "Built build-web/index.html; serve it with: python3 -m http.server -d build-web"
