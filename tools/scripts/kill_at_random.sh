#!/usr/bin/env bash
# Kills the game at random moments and checks that each start after a kill says nothing of lost or restored saves, and
# keeps all the progress that a stored result held. The game plays tests/play/kill/play_on.lua on one user folder, which
# starts anew every fourth round so that kills also land in the first run.
#
#     tools/scripts/kill_at_random.sh [ROUNDS] [SEED] [PLAYTEST]     # by default 40 rounds, seed 1, build/bin/playtest
#
# The rounds take the moments in turn, from a place that the seed sets: on the way through the first area from
# start-up, and inside the play and inside the result of each event and each quest, where the kill comes at a random
# moment after the game says it has got there.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/../..
rounds=${1:-40} seed=${2:-1} playtest=${3:-$root/build/bin/playtest}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
RANDOM=$seed
durable=$work/durable
# The first area, then a play and a result for each of the 17 events and 6 quest screens that play_on.lua counts.
targets=23
moments=$(( 1 + 2 * targets ))

# In milliseconds, from 50 up to about `longest`; the square leans early.
random_delay() {
    local longest=$1 draw=$(( RANDOM % 1000 ))
    echo $(( draw * draw * longest / 1000000 + 50 ))
}

# Waits until the victim has said that it is doing what the pattern matches, or has ended.
wait_for_moment() {
    local pattern=$1 waited=0
    until grep -Eq "$pattern" "$work/victim"; do
        kill -0 $victim 2> /dev/null || return 1
        (( waited++ < 6000 )) || return 1
        sleep 0.05
    done
}

for round in $(seq 1 "$rounds"); do
    if (( round % 4 == 1 )); then
        rm -rf "$work/user" && : > "$durable"
    fi
    moment=$(( (seed * 7 + round) % moments ))
    if (( moment == 0 )); then
        args=() pattern='^doing start-up' delay=$(random_delay 12000)
    else
        kind=$(( (moment - 1) % 2 == 0 ? 0 : 1 ))
        args=($(( (moment - 1) / 2 ))) pattern="^doing [A-Za-z0-9]+ $([ $kind = 0 ] && echo play || echo result)"
        delay=$(random_delay $([ $kind = 0 ] && echo 4000 || echo 3000))
    fi
    : > "$work/victim"
    "$playtest" --user-dir "$work/user" --seed $(( seed * 1000 + round )) "$root/tests/play/kill/play_on.lua" \
        "$durable" "${args[@]}" > "$work/victim" 2>&1 &
    victim=$!
    if ! wait_for_moment "$pattern"; then
        kill -KILL $victim 2> /dev/null || true
        wait $victim || true
        echo "round $round: the game never got to \"$pattern\"" >&2
        tail -40 "$work/victim" >&2
        exit 1
    fi
    sleep "$(printf '%d.%03d' $(( delay / 1000 )) $(( delay % 1000 )))"
    if ! kill -KILL $victim 2> /dev/null; then
        wait $victim || true
        echo "round $round: the game ended before it was killed" >&2
        tail -40 "$work/victim" >&2
        exit 1
    fi
    wait $victim 2> /dev/null || true
    where=$(grep '^doing ' "$work/victim" | tail -1 || true)
    if ! "$playtest" --user-dir "$work/user" "$root/tests/play/kill/check_save.lua" "$durable" > "$work/check" 2>&1; then
        echo "round $round: killed ${delay} ms after \"$pattern\", ${where:-before the script began}" >&2
        cat "$work/check" >&2
        exit 1
    fi
    echo "round $round: killed ${delay} ms after \"$pattern\", ${where:-before the script began}; the start after it kept all"
done
echo "$rounds kills, none lost anything"
