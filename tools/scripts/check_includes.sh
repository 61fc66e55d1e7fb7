#!/usr/bin/env bash
# Holds every #include below the current folder to the rules of docs/architecture.md. Every file is read, whatever its
# name ends in, since anything can be included.
set -euo pipefail

{ grep -rnIE '^\s*#\s*include' app debug engine framework tools || true; } | awk -F: '
function room(path) {
    if (match(path, /^(debug\/kit|debug\/tools|app\/main|tools\/cook)\//)) return substr(path, 1, RLENGTH - 1)
    return substr(path, 1, index(path, "/") - 1)
}
# The floor of app/ that a file lies on, as ranked in BEGIN; empty outside app/ and in app/main, a room of its own.
function floor(path) {
    if (!match(path, /^app\/[^\/]+\//)) return ""
    path = substr(path, 5, RLENGTH - 5)
    return path in floorHeight ? path : ""
}
# Why a file of app/ lies on none of its floors, straight under app/ or in a folder that BEGIN does not rank; empty for
# any other file.
function offFloors(path) {
    if (path !~ /^app\// || path ~ /^app\/main\// || floor(path) != "") return ""
    return path " lies on no floor of app/; move it onto one"
}
# The folder of one sports event or one kind of quest; empty for anything that they share.
function module(path) {
    if (!match(path, /^app\/(sports|quest)\/[^\/]+\//)) return ""
    path = substr(path, 1, RLENGTH - 1)
    return path ~ /\/(common|global)$/ ? "" : path
}
function reject(why) {
    print $1 ":" $2 ": " why
    failed = 1
}
BEGIN {
    count = split("engine framework debug/kit app debug/tools app/main tools tests", rooms, " ")
    for (i = 1; i <= count; i++) height[rooms[i]] = i
    height["schema"] = height["framework"]
    height["tools/cook"] = height["tools"]
    # The floors of app/, lowest first: each may include its own and those below it.
    count = split("data sound general network legal ranking ui sports quest story sequence", floors, " ")
    for (i = 1; i <= count; i++) floorHeight[floors[i]] = i
    libraries = "^(SDL|GLES|EGL/|bt[A-Z]|Bullet|LinearMath/|bullet/|AL/|ft2build|freetype/|hb[-.]|curl/|openssl/|nlohmann/)"
}
# A file off the floors is told once, at its first #include; one that it includes is told where it is included.
!($1 in told) && offFloors($1) != "" {
    told[$1] = 1
    reject(offFloors($1))
}
match($3, /[<"][^>"]+/) {
    target = substr($3, RSTART + 1, RLENGTH - 1)
    isOurs = substr($3, RSTART, 1) == "\""
    from = room($1)
    to = room(target)
    if (target ~ libraries) {
        if ($1 !~ /^tools\// && $1 !~ /^engine\/(.*\.cpp|.*\/internal\/.*\.h)$/)
            reject(target " belongs in tools/, or in the .cpp files and internal/ headers of engine/")
    } else if (!isOurs && (to in height)) {
        reject("include " target " in quotes, as every header of ours")
    } else if (!isOurs || target ~ /^[a-z_]+_settings\.h$/) {  # CMake writes the headers of build settings.
        next
    } else if (!(to in height) || target ~ /\.\.\//) {
        reject("name " target " from the root of the repository")
    } else if (offFloors(target) != "") {
        reject(offFloors(target))
    } else if (height[to] > height[from]) {
        reject(from " may not include " to)
    } else if (from == "tools/cook" && to != from && to != "schema" && target != "engine/render/packed_picture.h" &&
               target != "engine/runtime/command_line.h") {
        # The picture format and the command-line checks stand alone, and are compiled into the cook as well.
        reject("the cook may not include the game")
    } else if (target ~ /\/internal\// && $1 !~ /^engine\/(.*\.cpp|.*\/internal\/.*\.h)$/) {
        reject(target " is internal to the engine")
    } else if (floor($1) != "" && floor(target) != "" && floorHeight[floor(target)] > floorHeight[floor($1)]) {
        reject("app/" floor($1) " may not include app/" floor(target) ", a floor above it")
    } else if (module($1) != "" && module(target) != "" && module($1) != module(target)) {
        reject(module($1) " may not include " module(target) "; move what they share to common")
    }
}
END { exit failed }' >&2
