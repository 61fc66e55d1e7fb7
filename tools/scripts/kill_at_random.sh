#!/usr/bin/env bash
# Kills the game at random moments and checks that each start after a kill says nothing of lost or restored saves, and
# keeps all the progress that a stored result held. The game plays tests/play/kill/play_on.lua on one user folder, which
# starts anew every fourth round so that kills also land in the first run.
#
#     tools/scripts/kill_at_random.sh [ROUNDS] [SEED] [PLAYTEST]     # by default 40 rounds, seed 1, build/bin/playtest
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/../..
rounds=${1:-40} seed=${2:-1} playtest=${3:-$root/build/bin/playtest}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
RANDOM=$seed
durable=$work/durable

for round in $(seq 1 "$rounds"); do
    if (( round % 4 == 1 )); then
        rm -rf "$work/user" && : > "$durable"
    fi
    # In milliseconds, up to 12 seconds, which is about the first area from a new save; the square leans early.
    delay=$(( RANDOM % 1000 ))
    delay=$(( delay * delay / 83 + 50 ))
    "$playtest" --user-dir "$work/user" --seed $(( seed * 1000 + round )) "$root/tests/play/kill/play_on.lua" \
        "$durable" > "$work/victim" 2>&1 &
    victim=$!
    sleep "$(printf '%d.%03d' $(( delay / 1000 )) $(( delay % 1000 )))"
    if ! kill -KILL $victim 2> /dev/null; then
        wait $victim || true
        echo "round $round: the game ended before it was killed" >&2
        cat "$work/victim" >&2
        exit 1
    fi
    wait $victim 2> /dev/null || true
    where=$(grep '^doing ' "$work/victim" | tail -1 || true)
    if ! "$playtest" --user-dir "$work/user" "$root/tests/play/kill/check_save.lua" "$durable" > "$work/check" 2>&1; then
        echo "round $round: killed after ${delay} ms, ${where:-before the script began}" >&2
        cat "$work/check" >&2
        exit 1
    fi
    echo "round $round: killed after ${delay} ms, ${where:-before the script began}; the start after it kept all"
done
echo "$rounds kills, none lost anything"
