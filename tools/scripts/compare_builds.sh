#!/usr/bin/env bash
# compare_builds.sh: plays tests/play/tools/same_results.lua in the host build and in the arm64 build under
# emulation, each with a new user folder, and fails unless both print the same results and leave the same bytes.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/../..
cd "$root"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script=tests/play/tools/same_results.lua

build/bin/playtest --user-dir "$work/host" "$script" >"$work/host.txt"
tools/scripts/run_arm64.sh build/arm64-sysroot build/arm64/bin/playtest --user-dir "$work/arm64" "$script" \
    >"$work/arm64.txt"
diff "$work/host.txt" "$work/arm64.txt" || { echo "the two builds played differently" >&2; exit 1; }
diff -r "$work/host" "$work/arm64" || { echo "the two builds saved different bytes" >&2; exit 1; }
echo "host and arm64 played $(wc -l <"$work/host.txt") stages alike and saved the same $(find "$work/host" -type f |
    wc -l) files"
