#!/usr/bin/env bash
# Plays the budget playtests on each seed of a range, since where riders, robots and effects happen to stand changes
# what a frame holds, and prints each run's figures under its seed. The runs go side by side, KELVARO_JOBS at a time
# (by default 3); it fails when any run does, and names those at the end.
#
#     tools/scripts/budget_sweep.sh FIRST-LAST [SCRIPT...]     # by default every tests/play/*_budget.lua
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/../..
playtest=${PLAYTEST:-$root/build/bin/playtest}
if [[ $# -lt 1 || ! $1 =~ ^[0-9]+-[0-9]+$ ]]; then
    echo "usage: $0 FIRST-LAST [SCRIPT...]" >&2
    exit 2
fi
first=${1%-*} last=${1#*-}
shift
scripts=("$@")
[ $# -gt 0 ] || scripts=("$root"/tests/play/*_budget.lua)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

runs=()
for script in "${scripts[@]}"; do
    for seed in $(seq "$first" "$last"); do runs+=("$(readlink -f "$script") $seed"); done
done
# Each run plays in a folder of its own, as CTest's runs do.
printf '%s\n' "${runs[@]}" | xargs -P "${KELVARO_JOBS:-3}" -L 1 sh -c \
    'name=$(basename "$2" .lua)_$3; mkdir "$1/$name" && cd "$1/$name" &&
     "$0" --seed "$3" "$2" > "$1/$name.log" 2>&1 || touch "$1/$name.failed"' \
    "$playtest" "$work"
failed=()
for run in "${runs[@]}"; do
    set -- $run
    name=$(basename "$1" .lua)_$2
    echo "$(basename "$1") seed $2:"
    grep -E 'draws|budget' "$work/$name.log" | sed 's/^/  /' || true
    [ ! -e "$work/$name.failed" ] || failed+=("$(basename "$1") --seed $2")
done
if [ ${#failed[@]} -gt 0 ]; then
    printf 'failed: %s\n' "${failed[@]}"
    exit 1
fi
