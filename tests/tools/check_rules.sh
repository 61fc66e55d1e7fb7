#!/usr/bin/env bash
# Runs one of the rule checks of ./check on a small tree that keeps the rules, with the files of CASE planted in it.
# Without a case the check must pass; with one it must fail, printing the file, line and reason that the case expects.
# usage: check_rules.sh CHECK [CASE]
set -euo pipefail
check=$1
case=${2-}
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cd "$tree"

# Writes a file of the tree, an argument to a line.
put() {
    mkdir -p "$(dirname "$1")"
    printf '%s\n' "${@:2}" >"$1"
}

# A room of each kind, each including what lies below it; floors of app/ that include their own and lower ones, an event
# that includes the common part of the sports, and a screen over them; and a class of the data floor defined in its
# header and .cpp, with a template, what the .cpp keeps to itself, a registration and a defaulted destructor.
put engine/core/ref.h '#pragma once' '#include <memory>' 'namespace Engine {' 'template <class T>' 'class Ref {};' '}'
put engine/platform/window.cpp '#include <SDL.h>' '#include "engine/core/ref.h"'
put framework/core/services.h '#pragma once' '#include "engine/core/ref.h"'
put debug/kit/toast.h '#pragma once' '#include "framework/core/services.h"'
put app/data/timer.h '#pragma once' '#include <string>' '#include "debug/kit/toast.h"' \
    'namespace App {' \
    '/// Counts down in ticks.' \
    'class Timer {' \
    'public:' \
    '    ~Timer();' \
    '    void Start(int ticks);' \
    '    bool IsTimeOut() const { return m_Left <= 0; }' \
    '' \
    'private:' \
    '    int m_Left = 0;' \
    '};' \
    'template <class T>' \
    'struct Counted {' \
    '    T Next();' \
    '    T m_Count{};' \
    '};' \
    'template <class T>' \
    'T Counted<T>::Next() { return ++m_Count; }' \
    'inline int TicksOf(float seconds) { return static_cast<int>(seconds * 60); }' \
    '}'
put app/data/timer.cpp '#include "app/data/timer.h"' \
    'static int Clamped(int ticks);' \
    'namespace {' \
    'int Doubled(int ticks) { return ticks * 2; }' \
    '}' \
    'namespace App {' \
    'REGISTER(Timer);' \
    'Timer::~Timer() = default;' \
    'void Timer::Start(int ticks) { m_Left = Clamped(Doubled(ticks)); }' \
    '}' \
    'static int Clamped(int ticks) { return ticks < 0 ? 0 : ticks; }'
put app/sports/common/sports_work.h '#pragma once' '#include "app/data/timer.h"'
put app/sports/athdin/athdin_work.h '#pragma once' '#include "app/sports/common/sports_work.h"'
put app/sequence/home/home_sequence.h '#pragma once' '#include "app/sports/athdin/athdin_work.h"'
put app/main/main.cpp '#include "app/sequence/home/home_sequence.h"' 'int main() { return 0; }'
put debug/tools/pages.cpp '#include "app/sequence/home/home_sequence.h"'
put tools/playtest/playtest.cpp '#include <nlohmann/json.hpp>' '#include "app/sequence/home/home_sequence.h"'

# A case's files, each planting one mistake, and the line that the check is to print for it.
floor="lies on no floor of app/; move it onto one"
there="is declared on app/data; define it there, or hand it a hook"
header="is declared in a .cpp that does not define it; declare it in a header of the floor that does"
case $case in
    "") ;;
    # The includes.
    angle_brackets)
        put app/data/planted.h '#pragma once' '#include <app/sequence/home/home_sequence.h>'
        expected="app/data/planted.h:2: include app/sequence/home/home_sequence.h in quotes, as every header of ours"
        ;;
    under_app)
        put app/planted.h '#pragma once' '#include "app/sequence/home/home_sequence.h"'
        expected="app/planted.h:2: app/planted.h $floor"
        ;;
    included_from_under_app)
        put app/planted.h '#pragma once'
        put app/data/planted.h '#pragma once' '#include "app/planted.h"'
        expected="app/data/planted.h:2: app/planted.h $floor"
        ;;
    unranked_folder)
        put app/extra/planted.h '#pragma once' '#include "app/sequence/home/home_sequence.h"'
        expected="app/extra/planted.h:2: app/extra/planted.h $floor"
        ;;
    included_from_unranked_folder)
        put app/extra/planted.h '#pragma once'
        put app/data/planted.h '#pragma once' '#include "app/extra/planted.h"'
        expected="app/data/planted.h:2: app/extra/planted.h $floor"
        ;;
    inl | hpp)
        put "app/data/planted.$case" '#include "app/sequence/home/home_sequence.h"'
        expected="app/data/planted.$case:1: app/data may not include app/sequence, a floor above it"
        ;;
    # The definitions.
    global_namespace)
        put app/data/planted.h '#pragma once' 'int PlantedCount();'
        put app/sports/common/planted.cpp '#include "app/data/planted.h"' 'int PlantedCount() { return 1; }'
        expected="app/sports/common/planted.cpp:2: PlantedCount $there"
        ;;
    declared_in_cpp)
        put app/data/planted.cpp 'namespace App {' 'int PlantedCount() { return 1; }' '}'
        put app/sports/common/planted.cpp 'namespace App {' 'int PlantedCount();' \
            'int PlantedTwice() { return PlantedCount() * 2; }' '}'
        expected="app/sports/common/planted.cpp:2: App::PlantedCount $header"
        ;;
    class_declared_in_cpp)
        put app/data/planted.cpp 'namespace App {' 'struct Planted {' '    static int Count();' '};' \
            'int Planted::Count() { return 1; }' '}'
        put app/sports/common/planted.cpp 'namespace App {' 'struct Planted {' '    static int Count();' '};' \
            'int PlantedTwice() { return Planted::Count() * 2; }' '}'
        expected="app/sports/common/planted.cpp:3: App::Planted::Count $header"
        ;;
    defined_in_higher_h | defined_in_higher_inl)
        put app/data/planted.h '#pragma once' 'namespace App {' 'struct Planted {' '    int Count() const;' '};' '}'
        put "app/sequence/home/planted.${case##*_}" '#pragma once' '#include "app/data/planted.h"' \
            'inline int App::Planted::Count() const { return 1; }'
        expected="app/sequence/home/planted.${case##*_}:3: App::Planted::Count $there"
        ;;
    redeclared_on_higher_floor)
        put app/data/planted.h '#pragma once' 'namespace App {' 'int PlantedCount();' '}'
        put app/sequence/home/planted.h '#pragma once' '#include "app/data/planted.h"' 'namespace App {' \
            'int PlantedCount();' '}'
        put app/sequence/home/planted.cpp '#include "app/sequence/home/planted.h"' \
            'int App::PlantedCount() { return 1; }'
        expected="app/sequence/home/planted.cpp:2: App::PlantedCount $there"
        ;;
    defaulted_on_another_floor)
        put app/data/planted.h '#pragma once' 'namespace App {' 'struct Planted {' '    ~Planted();' '};' '}'
        put app/sports/common/planted.cpp '#include "app/data/planted.h"' 'App::Planted::~Planted() = default;'
        expected="app/sports/common/planted.cpp:2: App::Planted::~Planted $there"
        ;;
    *) echo "$0: no case $case" >&2 && exit 2 ;;
esac

if output=$("$check" 2>&1); then
    [ -z "$case" ] && exit 0
    printf '%s passed the tree with %s planted, where it was to say\n%s\n' "${check##*/}" "$case" "$expected"
    exit 1
fi
echo "$output"
[ -n "$case" ] && grep -qxF -- "$expected" <<<"$output" && exit 0
[ -n "$case" ] && printf '%s failed without saying\n%s\n' "${check##*/}" "$expected"
exit 1
