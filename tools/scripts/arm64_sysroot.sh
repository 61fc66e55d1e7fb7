#!/usr/bin/env bash
# Makes FOLDER a root of Debian's arm64 packages for the cross build: the libraries of packages.txt, the cook's
# development packages and the C++ runtime, downloaded with apt's own lists for arm64 (kept in FOLDER.apt, so the machine's apt is not changed) and
# unpacked. Run again when packages.txt changes; it does nothing when the folder is up to date.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/../..
folder=$(readlink -m "${1:?usage: arm64_sysroot.sh FOLDER}")

wanted=$( (sed -n '/^# Libraries/,/^# [A-Z]/p' "$root/packages.txt" | sed -e 's/#.*//' -e '/^\s*$/d'
    sed -n '/^# Content/,$p' "$root/packages.txt" | grep -x 'lib.*-dev'
    echo libc6-dev libstdc++-12-dev libgcc-12-dev) | tr -s ' \n' '\n' | sort -u)
stamp=$(echo "$wanted" | sha256sum | cut -d' ' -f1)
[ "$(cat "$folder/.packages" 2>/dev/null)" = "$stamp" ] && exit 0

apt=$folder.apt
rm -rf "$folder" "$apt"
mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
touch "$apt/status"
options=(-q -o "Dir::State::Lists=$apt/lists" -o "Dir::State::status=$apt/status" -o "Dir::Cache=$apt/cache"
    -o APT::Architecture=arm64 -o APT::Architectures::=arm64 -o Debug::NoLocking=1)
echo "Downloading the arm64 libraries"
apt-get "${options[@]}" -qq update
# Against an empty status every dependency is fetched, down to the C library.
apt-get "${options[@]}" -qq install --download-only -y --no-install-recommends $wanted
mkdir -p "$folder"
for package in "$apt"/cache/archives/*.deb; do dpkg-deb -x "$package" "$folder"; done

# Links that name an absolute path would leave the folder: make them relative to it.
find "$folder" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
    ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$folder$(readlink "$link")")" "$link"
done
rm -rf "$apt"
echo "$stamp" >"$folder/.packages"
