#!/usr/bin/env bash
# Holds every file of app/ to defining only what a header of its own floor declares (docs/architecture.md): a function
# declared on one floor and defined on another ties the two together where no #include shows it. A .cpp declares only
# what it defines itself, so that no two files are tied by a declaration that no header holds.
set -euo pipefail

# Debian names the program ctags-universal, and may give the name ctags to another.
ctags=$(command -v ctags-universal || command -v ctags) || { echo "$0: install universal-ctags" >&2; exit 1; }

# One line a name, in tab-separated fields: its kind, its name with every enclosing namespace and class, its file and
# line, its scope's kind (empty in the global namespace), its properties (static, default, pure, ...) and its extras
# ("qualified" on the copy of a name that carries its scope).
"$ctags" -x --languages=C++ --map-C++=+.h --kinds-C++=+p --extras=+q --fields-C++='+{properties}' \
    --_xformat=$'%K\t%N\t%F\t%n\t%{scopeKind}\t%{C++.properties}\t%{extras}' -R app |
    awk -F'\t' '
BEGIN { OFS = "\t" }
# The floor of app/ that a file lies on; app/main counts as one.
function floor(path) {
    split(path, parts, "/")
    return parts[2]
}
# The class that a member belongs to; empty for a name outside any class.
function owner(name, scopeKind) {
    return scopeKind ~ /^(class|struct|union)$/ ? substr(name, 1, match(name, /::[^:]+$/) - 1) : ""
}
# The floors other than `here` whose headers declare `name`, as "app/a, app/b"; empty if none.
function elsewhere(name, here,    list, i) {
    list = ""
    for (i = 1; i <= floorCount[name]; i++)
        if (floorOf[name, i] != here) list = list (list == "" ? "" : ", ") "app/" floorOf[name, i]
    return list
}
function declare(name, path) {
    if (!((name, floor(path)) in on)) floorOf[name, ++floorCount[name]] = floor(path)
    on[name, floor(path)] = 1
}
# Each name once: ctags lists a name in a scope both bare and qualified, and one in the global namespace bare only.
$7 !~ /qualified/ && $5 != "" { next }
# What no other file can name: an unnamed namespace, and a function declared static outside a class.
$2 ~ /(^|::)__anon/ || ($6 ~ /(^|,)static(,|$)/ && $5 !~ /^(class|struct|union)$/) { next }
# A member defaulted outside its class is a definition, though ctags calls it a prototype.
$3 ~ /\.cpp$/ && $1 == "prototype" && $6 ~ /(^|,)default(,|$)/ { $1 = "function" }
$3 !~ /\.cpp$/ && $1 ~ /^(class|struct|union|prototype|function)$/ {
    declare($2, $3)
    if ($1 == "function") definitions[++count] = $0
    next
}
$3 ~ /\.cpp$/ && $1 == "function" {
    definitions[++count] = $0
    defined[$2, $3] = 1
    next
}
# A macro called at the top of a file, as REGISTER(Lantern) is, reads as a prototype; no function is named so.
$3 ~ /\.cpp$/ && $1 == "prototype" && $2 !~ /(^|::)[A-Z][A-Z0-9_]*$/ && $6 !~ /(^|,)(pure|delete)(,|$)/ {
    declarations[++declarationCount] = $0
}
# Fails a definition that a header of another floor declares, whether or not its own floor does too; or, where its own
# floor declares neither the member nor its class, one whose class another floor declares.
function rejectDefinition(entry,    field, name, here, member, where) {
    split(entry, field, "\t")
    name = field[2]
    here = floor(field[3])
    member = owner(name, field[5])
    where = elsewhere(name, here)
    if (where == "" && member != "" && !((name, here) in on) && !((member, here) in on)) where = elsewhere(member, here)
    if (where == "") return
    print field[3] ":" field[4] ": " name " is declared on " where "; define it there, or hand it a hook"
    failed = 1
}
function rejectDeclaration(entry,    field) {
    split(entry, field, "\t")
    if ((field[2], field[3]) in defined) return
    print field[3] ":" field[4] ": " field[2] " is declared in a .cpp that does not define it; declare it in a header" \
        " of the floor that does"
    failed = 1
}
END {
    for (i = 1; i <= count; i++) rejectDefinition(definitions[i])
    for (i = 1; i <= declarationCount; i++) rejectDeclaration(declarations[i])
    exit failed
}' >&2
