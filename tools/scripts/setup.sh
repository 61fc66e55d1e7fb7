# What ./play and ./check share. Sourced, with `root` set to the checkout.

jobs=${KELVARO_JOBS:-$(nproc)}

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# Installs what packages.txt lists and the machine lacks. Off Debian 12 it only names them.
install_packages() {
    local wanted missing sudo=()
    wanted=$(sed -e 's/#.*//' -e '/^\s*$/d' "$root/packages.txt" | sort -u)
    if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
        [ -f "$root/build/build.ninja" ] ||
            echo "This is not Debian 12. Install your system's equivalents of:" $wanted >&2
        return 0
    fi

    missing=$(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    [ -n "$missing" ] || return 0
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || fail "as root, run: apt-get install" $missing
        sudo=(sudo)
    fi
    echo "Installing:" $missing
    { "${sudo[@]}" apt-get update -qq &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends $missing; } ||
        fail "could not install them; as root, run: apt-get install" $missing
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    [ -f "$folder/build.ninja" ] || (cd "$root" && cmake --preset "$preset" --log-level=WARNING)
    ninja -C "$folder" -j "$jobs" "$@"
}
