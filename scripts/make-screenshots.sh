#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's pictures with the headless backend: scripts/make-screenshots.sh [BUILD_DIR]
# Each is the 320 x 200 screen shown at the monitor's 4:3 shape, 640 x 480. The menu
# icons (dist/icons) come from the title's art as well.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=docs/screenshots
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
mkdir -p "$out"

run() {  # run KEYS [OPTIONS...]: the tutor on the bundled disk, sound off
    local keys=$1
    shift
    "$build/quad-crusher" --backend headless --screenshots "$shots" --keys "$keys" "$@" || [ $? -eq 3 ]
}
start='Ann<Enter>12/22/26<Enter>n<Enter><Enter>'
run "<shot:title>"
run "$start<shot:subjects>3<Enter>4<Enter><shot:activities>"
run "${start}3<Enter>4<Enter>2<Enter><Enter><C-p><shot:hint>"
run "${start}3<Enter>4<Enter>1<Enter><Right><shot:study>"
run "${start}1<Enter>1<Enter>3<Enter><Enter>-7<Enter><wait:3000>-11<Enter><wait:3000><Esc><shot:score>"
"$build/quad-crusher" --backend headless --demo fireworks1 --screenshots "$shots"
mv "$shots/final.png" "$shots/reward.png"

for name in title subjects activities hint study score reward; do
    convert "$shots/$name.png" -filter point -resize 640x480\! "$out/$name.png"
done
echo "pictures in $out"

# The icons: the Q of "QUAD-CRUSHER!" (12 x 12 pixels from row 13, column 58), white
# on black in the title frame's magenta. The letter takes three quarters of the icon,
# the frame a sixteenth of it on each side, as whole multiples of the screen's pixels.
convert "$shots/title.png" -crop 12x12+58+13 +repage "$shots/q.png"
for size in 16 22 24 32 48 64 128 256; do
    scale=$((size * 3 / 4 / 12))
    frame=$((size / 16))
    inner=$((size - 2 * frame))
    convert "$shots/q.png" -filter point -resize "$((12 * scale))x$((12 * scale))" \
        -background black -gravity center -extent "${inner}x${inner}" \
        -bordercolor '#FF55FF' -border "$frame" \
        -define png:exclude-chunks=date,time -strip "dist/icons/$size.png"
done
echo "icons in dist/icons"
