#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "framework/prelude.h"

// The functions of a script are defined by area, each area in a file of its own:
//
//     Value Sounds(const Arguments&) { ... }
//     const bool DEFINED = Define({{"sounds", Sounds}});
//
// Lua values cross as Values: a table is an array or an object, and nil is null. An exception is a Lua error.
namespace Playtest {

using Engine::Value;

struct Arguments {
    /// From 0; null beyond the last.
    const Value& operator[](size_t index) const;

    std::vector<Value> values;
};

/// Gives Lua nothing, one result or several.
using Function =
    std::variant<void (*)(const Arguments&), Value (*)(const Arguments&), std::vector<Value> (*)(const Arguments&)>;

struct Definition {
    const char* name = nullptr;
    Function function;
};

bool Define(std::initializer_list<Definition> definitions);
/// For functions that are better written in Lua. The source runs before the script, after all `Define`s are in.
bool DefineInLua(const char* source);

/// `Table({{"x", 1}, {"y", 2}})`
Value Table(std::initializer_list<std::pair<std::string_view, Value>> members);

/// A Lua interpreter with the standard library and everything that has been defined. Its errors are exceptions.
class Script {
public:
    /// `arguments` become `arg[1]` and on, and `math.random` starts from `seed`.
    Script(std::string path, const std::vector<std::string>& arguments, uint64_t seed);
    ~Script();

    /// `os.exit` calls `onExit` with its status, and leaves ending the program to it.
    void Run(std::function<void(int)> onExit);
    /// What `sequence()` says, for the report of a failure.
    std::string CurrentScreen();

private:
    struct Interpreter;
    std::string m_Path;
    std::unique_ptr<Interpreter> m_Interpreter;
};

}  // namespace Playtest
