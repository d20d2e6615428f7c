#!/usr/bin/env bash
# Makes the README's pictures with the headless backend: scripts/make-screenshots.sh [BUILD_DIR]
# Each is the 320 x 200 screen shown at the monitor's 4:3 shape, 640 x 480.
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
