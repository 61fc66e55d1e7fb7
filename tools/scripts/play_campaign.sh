#!/usr/bin/env bash
# Plays the whole main route from a new save with the expert bot and then the average one, on each seed given, and
# prints each run's table of districts. The runs go side by side, KELVARO_JOBS at a time (by default 4).
#
#     tools/scripts/play_campaign.sh [SEED...]     # by default seeds 1 and 2
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/../..
playtest=${PLAYTEST:-$root/build/bin/playtest}
seeds=("$@")
[ $# -gt 0 ] || seeds=(1 2)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

runs=()
for seed in "${seeds[@]}"; do
    for bot in expert average; do runs+=("$bot $seed"); done
done
printf '%s\n' "${runs[@]}" | xargs -P "${KELVARO_JOBS:-4}" -L 1 sh -c \
    '"$0" "$1/tests/play/campaign_by_touches.lua" bot=$3 districts=1-7 seed=$4 > "$2/$3_$4.log" 2>&1 || touch "$2/$3_$4.failed"' \
    "$playtest" "$root" "$work"
status=0
for run in "${runs[@]}"; do
    set -- $run
    cat "$work/$1_$2.log"
    echo
    [ ! -e "$work/$1_$2.failed" ] || status=1
done
exit $status
