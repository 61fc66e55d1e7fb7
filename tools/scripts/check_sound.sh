#!/usr/bin/env bash
# Listens to the game, since no other test does: plays the title, the map and one match of each event and quest with
# tests/play/tools/sound_mix.lua, and holds what it recorded to these rules, with a table for each screen:
#   - no sample of the mix reaches full scale: its peak stays PEAK_LIMIT dB below;
#   - each screen's music sits within MUSIC_SPREAD dB of MUSIC_TARGET, in loudness;
#   - each effect and voice that plays once sounds at least STAND_OUT dB louder than the music under it;
#   - no cue is silent: played again alone, each one peaks above SILENCE.
# Loudness is K-weighted and ungated, in LUFS: for music over the whole piece, for an effect over its loudest tenth of
# a second.
#
#   tools/scripts/check_sound.sh [--short] [--playtest PROGRAM] [--keep FOLDER [--again]] [SCREEN...]
#
# --short plays only a few screens; SCREENs (see sound_mix.lua) pick others. PROGRAM may carry an emulator before it. --keep leaves the recordings in FOLDER,
# and --again measures those that are there without playing.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/../..

PEAK_LIMIT=1
MUSIC_TARGET=-26
MUSIC_SPREAD=3
STAND_OUT=4
SILENCE=-60
RATE=32000
SHORT_SCREENS=(title map Ath10n Karinn quest104)

playtest=$root/build/bin/playtest
folder=
again=false
screens=()
while [ $# -gt 0 ]; do
    case $1 in
        --short) screens=("${SHORT_SCREENS[@]}") ;;
        --playtest) playtest=$2 && shift ;;
        --keep) folder=$2 && shift ;;
        --again) again=true ;;
        -*) echo "usage: $0 [--short] [--playtest PROGRAM] [--keep FOLDER [--again]] [SCREEN...]" >&2 && exit 2 ;;
        *) screens+=("$1") ;;
    esac
    shift
done

if ! command -v sox >/dev/null; then
    source "$root/tools/scripts/setup.sh"
    install_packages
fi

if [ -z "$folder" ]; then
    folder=$(mktemp -d)
    trap 'rm -rf "$folder"' EXIT
fi
if ! $again; then
    mkdir -p "$folder"
    rm -f "$folder"/*.wav "$folder"/*.cues.tsv
    read -ra program <<<"$playtest"
    if ! "${program[@]}" "$root/tests/play/tools/sound_mix.lua" "$folder" "${screens[@]}" >"$folder/playtest.log" 2>&1
    then
        cat "$folder/playtest.log" >&2
        exit 1
    fi
fi

# measure FILE [music]: its sample peak (dBFS), the loudness of the whole and, unless it is music, that of its loudest
# tenth of a second (LUFS). The K-weighting runs 6 dB down, so that its treble shelf cannot clip.
measure() {
    local weighting=(gain -6 highpass 38 0.5q treble 4 1681 0.71q) peak whole loudest=-inf
    peak=$(sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
    whole=$(sox "$1" -n "${weighting[@]}" stats 2>&1 | awk '/^RMS lev dB/ { print $4 + 6.02 + 3.01 - 0.69 }')
    [ "${2:-}" = music ] || loudest=$(sox "$1" -t s16 - "${weighting[@]}" | od -An -v -t d2 -w4 | awk -v window=$((RATE / 10)) '
        { energy = $1 * $1 + $2 * $2; sum += energy - ring[NR % window]; ring[NR % window] = energy }
        sum > most { most = sum }
        END { if (most > 0) printf "%.2f\n", 10 * log(most / window / 32768 / 32768) / log(10) + 6.02 - 0.69
              else print "-inf" }')
    echo "${peak:--inf} ${whole:--inf} ${loudest:--inf}"
}

failures=0
for list in "$folder"/*.cues.tsv; do
    screen=$(basename "$list" .cues.tsv)
    mix=$(measure "$folder/$screen.wav" music)
    clipped=$(sox "$folder/$screen.wav" -n stats 2>&1 | grep -c clipped || true)
    # Each cue's file measured once, beside its line of the list.
    measured=$(tail -n +2 "$list" | cut -f2,7 | sort -u | while read -r kind file; do
        echo "$file $(measure "$folder/$file" "$kind")"
    done)
    report=$(awk -F'\t' -v screen="$screen" -v mix="$mix" -v clipped="$clipped" -v measured="$measured" \
        -v peak_limit="$PEAK_LIMIT" -v target="$MUSIC_TARGET" -v spread="$MUSIC_SPREAD" -v stand_out="$STAND_OUT" \
        -v silence="$SILENCE" '
        function number(text) { return text == "-inf" ? -999 : text + 0 }
        function shown(value) { return value <= -999 ? "-inf" : sprintf("%.1f", value) }
        BEGIN {
            count = split(measured, lines, "\n")
            for (i = 1; i <= count; i++) {
                split(lines[i], field, " ")
                peak[field[1]] = number(field[2]); whole[field[1]] = number(field[3]); loudest[field[1]] = number(field[4])
            }
            split(mix, m, " ")
            printf "%s: mix peaks at %s dBFS%s\n", screen, shown(number(m[1])), (clipped > 0 ? ", and clips" : "")
            if (number(m[1]) > -peak_limit || clipped > 0) {
                printf "  FAULT: the mix peaks above %d dBFS\n", -peak_limit; faults++
            }
        }
        NR > 1 {
            cue[NR] = $1; kind[NR] = $2; loops[NR] = $3; began[NR] = $4; ended[NR] = ($5 == "-" ? 1e9 : $5)
            file[NR] = $7; last = NR
        }
        END {
            printf "  %-34s %-6s %8s %8s %10s  %s\n", "cue", "kind", "peak", "LUFS", "over music", "music under it"
            for (i = 2; i <= last; i++) {
                if (seen[cue[i]]++) continue
                f = file[i]; level = kind[i] == "music" ? whole[f] : loudest[f]; note = ""
                # The loudest music that sounds when the cue begins.
                under = ""; over = ""
                if (kind[i] != "music") {
                    for (j = 2; j <= last; j++) {
                        if (kind[j] != "music" || began[j] > began[i] || ended[j] <= began[i]) continue
                        if (under == "" || whole[file[j]] > whole[file[under]]) under = j
                    }
                    if (under != "") over = level - whole[file[under]]
                }
                if (peak[f] < silence) { note = "FAULT: silent"; faults++ }
                else if (kind[i] == "music" && (level < target - spread || level > target + spread)) {
                    note = sprintf("FAULT: %+.1f dB from %d LUFS", level - target, target); faults++
                } else if ((kind[i] == "effect" || kind[i] == "voice") && loops[i] == "once" && over != "" &&
                           over < stand_out) {
                    note = sprintf("FAULT: drowned by the music"); faults++
                }
                printf "  %-34s %-6s %8s %8s %10s  %s %s\n", cue[i], kind[i] (loops[i] == "loop" ? "~" : ""),
                    shown(peak[f]), shown(level), over == "" ? "" : sprintf("%+.1f", over),
                    under == "" ? "" : cue[under], note
            }
            exit faults > 0
        }' "$list") && status=0 || status=$?
    echo "$report"
    [ "$status" = 0 ] || failures=$((failures + 1))
done

if [ "$failures" -gt 0 ]; then
    echo "$failures screens break the rules on levels" >&2
    exit 1
fi
echo "every screen keeps the rules on levels"
