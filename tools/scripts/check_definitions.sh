#!/usr/bin/env bash
# Holds every .cpp of app/ to defining only what a header of its own floor declares (docs/architecture.md): a function
# declared on one floor and defined on another ties the two together where no #include shows it.
set -euo pipefail

# Debian names the program ctags-universal, and may give the name ctags to another.
ctags=$(command -v ctags-universal || command -v ctags) || { echo "$0: install universal-ctags" >&2; exit 1; }

# One line a name: its kind, its name with every enclosing namespace and class, its file and line, and its scope's kind.
"$ctags" -x --languages=C++ --map-C++=+.h --kinds-C++=+p --extras=+q --_xformat='%K %N %F %n %{scopeKind}' -R app |
    awk '
# The floor of app/ that a file lies on; app/main counts as one.
function floor(path) {
    split(path, parts, "/")
    return parts[2]
}
$2 !~ /::/ { next }
$3 ~ /\.h$/ && $1 ~ /^(class|struct|union|prototype|function)$/ {
    if (!(($2, floor($3)) in on)) floors[$2] = floors[$2] (floors[$2] == "" ? "" : ", ") "app/" floor($3)
    on[$2, floor($3)] = 1
    next
}
$3 ~ /\.cpp$/ && $1 == "function" && $2 !~ /::__anon/ { definitions[++count] = $0 }
END {
    for (i = 1; i <= count; i++) {
        split(definitions[i], field, " ")
        name = field[2]
        here = floor(field[3])
        # A member belongs where its class is declared, as well as where its own declaration is.
        owner = field[5] ~ /^(class|struct|union)$/ ? substr(name, 1, match(name, /::[^:]+$/) - 1) : ""
        if ((name, here) in on || (owner, here) in on) continue
        where = floors[name] != "" ? floors[name] : floors[owner]
        if (where == "") continue
        print field[3] ":" field[4] ": " name " is declared on " where "; define it there, or hand it a hook"
        failed = 1
    }
    exit failed
}' >&2
