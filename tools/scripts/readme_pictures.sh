#!/usr/bin/env bash
# Retakes docs/screenshots.png: above, from the pictures of tests/play/every_screen.lua, the title, the map, the
# hurdles of stage 1-3 and the result of the area's boss; below, karate, badminton, BMX and clay shooting in play, taken
# by tests/play/tools/event_picture.lua. Needs ImageMagick (the package imagemagick).
#
#     tools/scripts/readme_pictures.sh [PLAYTEST]     # by default build/bin/playtest
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/../..
playtest=${1:-$root/build/bin/playtest}
command -v convert >/dev/null || { echo "$(basename "$0"): this needs ImageMagick's convert" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$playtest" "$root/tests/play/every_screen.lua" "$work" >/dev/null
cd "$work"
# The second picture of the race between the screen before stage 103 and its result.
race=$(ls | sed -n '/_before_103\.png$/,/_result_103\.png$/p' | grep '_race\.png$' | sed -n 2p)
pictures=(*_title.png "$(ls *_map.png | head -1)" "$race" *_result_111.png)
convert "${pictures[@]}" -resize 50% -bordercolor '#1B2140' -border 3 -bordercolor white -border 4 +append main_road.png
# Each event as a stage of the campaign boots it, after the expert bot has played the given ticks.
events=()
for shot in "609 1800 karate" "602 2400 badminton" "611 1500 bmx" "510 900 clay"; do
    read -r stage ticks name <<<"$shot"
    "$playtest" --seed 3 "$root/tests/play/tools/event_picture.lua" "$stage" "$ticks" "event_$name.png" >/dev/null
    events+=("event_$name.png")
done
convert "${events[@]}" -resize 50% -bordercolor '#1B2140' -border 3 -bordercolor white -border 4 +append events.png
convert main_road.png events.png -append -strip -colors 256 "$root/docs/screenshots.png"
