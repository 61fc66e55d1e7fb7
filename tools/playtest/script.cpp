/*
 * Runs a Lua script against the program by binding C++ functions as Lua globals. Constants in
 * other files call Define or DefineInLua during static initialization, which fills two lists; the
 * Script constructor then opens an interpreter, seeds it, sets its search path and binds what the
 * lists hold. A call from Lua passes through CallDefinition, which copies the arguments into
 * Values with ReadValue, invokes the function and pushes its results with PushValue. The list of
 * definitions must not grow once a Script exists, since its closures point into it.
 */
#include "tools/playtest/script.h"

#include <lua.hpp>

#include "engine/platform/files.h"

namespace Playtest {
namespace {

using Engine::Files::Path;

constexpr int MAX_DEPTH = 100;

// A static inside a function is made on first use, so a Define in another file finds the list
// ready whatever order the files are initialized in.
std::vector<Definition>& Definitions() {
    static std::vector<Definition> definitions;
    return definitions;
}

std::vector<const char*>& LuaSources() {
    static std::vector<const char*> sources;
    return sources;
}

Value ReadValue(lua_State* lua, int index, int depth = 0);

// The index must count from the bottom of the stack, since the pushes below would shift one
// counted from the top. A table with a sequence part becomes an array and loses its named keys:
// {5, x = 1} gives just [5]. One without becomes an object, an empty one too.
Value ReadTable(lua_State* lua, int index, int depth) {
    if (depth > MAX_DEPTH || !lua_checkstack(lua, 4)) throw std::runtime_error("a table contains itself");
    Value table(Value::Kind::Array);
    for (lua_Unsigned i = 1; i <= lua_rawlen(lua, index); ++i) {
        lua_rawgeti(lua, index, lua_Integer(i));
        table.Append(ReadValue(lua, lua_gettop(lua), depth + 1));
        lua_pop(lua, 1);
    }
    if (table.size() > 0) return table;

    // Lua's own order of keys differs from run to run.
    std::map<std::string, Value> members;
    // luaL_tolstring pushes a text copy, since converting a number key in place would confuse
    // lua_next. Popping two removes the copy and the member and leaves the key for the next step.
    for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 2)) {
        Value member = ReadValue(lua, lua_gettop(lua), depth + 1);
        members[luaL_tolstring(lua, -2, nullptr)] = std::move(member);
    }
    table = Value(Value::Kind::Object);
    for (auto& [key, member] : members) table.Set(key, std::move(member));
    return table;
}

Value ReadValue(lua_State* lua, int index, int depth) {
    switch (lua_type(lua, index)) {
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
        case LUA_TNUMBER:
            return lua_isinteger(lua, index) ? Value(lua_tointeger(lua, index)) : Value(lua_tonumber(lua, index));
        case LUA_TSTRING: return std::string(lua_tostring(lua, index), lua_rawlen(lua, index));
        case LUA_TTABLE: return ReadTable(lua, index, depth);
        default: throw std::runtime_error(fmt::format("a {} cannot be passed to the game", luaL_typename(lua, index)));
    }
}

void PushValue(lua_State* lua, const Value& value) {
    luaL_checkstack(lua, 3, nullptr);
    switch (value.kind()) {
        case Value::Kind::Null: return lua_pushnil(lua);
        case Value::Kind::Bool: return lua_pushboolean(lua, value.AsBool());
        case Value::Kind::Integer: return lua_pushinteger(lua, value.AsInteger());
        case Value::Kind::Real: return lua_pushnumber(lua, value.AsReal());
        case Value::Kind::String:
        case Value::Kind::Binary: return void(lua_pushlstring(lua, value.AsString().data(), value.AsString().size()));
        case Value::Kind::Array:
        case Value::Kind::Object:
            lua_newtable(lua);
            // Array index 0 becomes Lua's 1. A null value leaves no entry in the table.
            for (size_t i = 0; i < value.size(); ++i) {
                PushValue(lua, value.IsArray() ? Value(i + 1) : Value(value.keys()[i]));
                PushValue(lua, value.values()[i]);
                lua_rawset(lua, -3);
            }
    }
}

std::vector<Value> Invoke(const Function& function, const Arguments& arguments) {
    if (const auto* silent = std::get_if<0>(&function)) return (*silent)(arguments), std::vector<Value>();
    if (const auto* single = std::get_if<1>(&function)) return std::vector<Value>(1, (*single)(arguments));
    return std::get<2>(function)(arguments);
}

// This Lua is built as C++, so its errors unwind the stack like any exception.
int CallDefinition(lua_State* lua) {
    const auto& definition = *static_cast<const Definition*>(lua_touserdata(lua, lua_upvalueindex(1)));
    try {
        Arguments arguments;
        for (int i = 1; i <= lua_gettop(lua); ++i) arguments.values.push_back(ReadValue(lua, i));
        const std::vector<Value> results = Invoke(definition.function, arguments);
        for (const Value& result : results) PushValue(lua, result);
        return int(results.size());
    } catch (const std::exception& error) {
        // The name goes in front, so a rate of 45 fails with "quality: there is no frame rate
        // setting of 45".
        return luaL_error(lua, "%s: %s", definition.name, error.what());
    }
}

int Exit(lua_State* lua) {
    const auto& onExit = *static_cast<std::function<void(int)>*>(lua_touserdata(lua, lua_upvalueindex(1)));
    // true gives 0 and false 1, an integer gives itself and no argument gives EXIT_SUCCESS. If
    // onExit returns, the script goes on after the call.
    onExit(lua_isboolean(lua, 1) ? !lua_toboolean(lua, 1) : int(luaL_optinteger(lua, 1, EXIT_SUCCESS)));
    return 0;
}

int AddTraceback(lua_State* lua) {
    // Turns an error of another type into text as well; level 1 leaves this handler out of the
    // trace.
    luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
    return 1;
}

/// The shared modules lie in the checkout that the program was built in.
Path FindModuleFolder() {
    // Climbs from the program's folder and stops at the root, which has no relative path. The
    // fallback is relative to the working directory.
    for (Path folder = Engine::Files::ProgramFolder(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "tests/play")) return folder / "tests/play/lib";
    }
    return "tests/play/lib";
}

}  // namespace

const Value& Arguments::operator[](size_t index) const {
    static const Value absent;
    return index < values.size() ? values[index] : absent;
}

bool Define(std::initializer_list<Definition> definitions) {
    Definitions().insert(Definitions().end(), definitions);
    return true;
}

bool DefineInLua(const char* source) {
    LuaSources().push_back(source);
    return true;
}

Value Table(std::initializer_list<std::pair<std::string_view, Value>> members) {
    Value record(Value::Kind::Object);
    for (const auto& [key, value] : members) record.Set(key, value);
    return record;
}

struct Script::Interpreter {
    ~Interpreter() { lua_close(lua); }

    /// Runs the chunk that a load with this result has left on the stack.
    void RunLoaded(int loadResult) {
        if (loadResult == LUA_OK) {
            lua_pushcfunction(lua, AddTraceback);
            // The handler must lie beneath the chunk, where index -2 finds it. Success clears the
            // whole stack, so callers must keep nothing there.
            lua_insert(lua, -2);
            if (lua_pcall(lua, 0, 0, -2) == LUA_OK) return lua_settop(lua, 0);
        }
        throw std::runtime_error(lua_tostring(lua, -1));
    }

    void SetArguments(const std::string& path, const std::vector<std::string>& arguments) {
        lua_newtable(lua);
        // One pass more than there are arguments: arg[0] is the script's path, and arguments[0]
        // becomes arg[1].
        for (size_t i = 0; i <= arguments.size(); ++i) {
            PushValue(lua, i == 0 ? path : arguments[i - 1]);
            lua_rawseti(lua, -2, lua_Integer(i));
        }
        lua_setglobal(lua, "arg");
    }

    void SearchFirstIn(const Path& folder) {
        lua_getglobal(lua, "package");
        lua_getfield(lua, -1, "path");
        // The folder goes in front of the old path, so the one added last is searched first: the
        // shared modules before the script's own folder.
        PushValue(lua, fmt::format("{0}/?.lua;{0}/?/init.lua;{1}", folder.string(), lua_tostring(lua, -1)));
        lua_setfield(lua, -3, "path");
        lua_pop(lua, 2);
    }

    lua_State* lua = luaL_newstate();
};

Script::Script(std::string path, const std::vector<std::string>& arguments, uint64_t seed)
    : m_Path(std::move(path)), m_Interpreter(std::make_unique<Interpreter>()) {
    lua_State* lua = m_Interpreter->lua;
    luaL_openlibs(lua);
    m_Interpreter->RunLoaded(luaL_loadstring(lua, fmt::format("math.randomseed({})", int64_t(seed)).c_str()));
    m_Interpreter->SetArguments(m_Path, arguments);
    m_Interpreter->SearchFirstIn(std::filesystem::absolute(m_Path).parent_path());
    m_Interpreter->SearchFirstIn(FindModuleFolder());
    for (Definition& definition : Definitions()) {
        lua_pushlightuserdata(lua, &definition);
        lua_pushcclosure(lua, CallDefinition, 1);
        lua_setglobal(lua, definition.name);
    }
    for (const char* source : LuaSources()) {
        m_Interpreter->RunLoaded(luaL_loadbuffer(lua, source, std::strlen(source), "=playtest"));
    }
}

// Defined here, where Interpreter is complete, as unique_ptr needs that to delete it.
Script::~Script() = default;

void Script::Run(std::function<void(int)> onExit) {
    lua_State* lua = m_Interpreter->lua;
    lua_getglobal(lua, "os");
    // Lua holds the address of this call's parameter, so the new os.exit must not be called after
    // Run returns.
    lua_pushlightuserdata(lua, &onExit);
    lua_pushcclosure(lua, Exit, 1);
    lua_setfield(lua, -2, "exit");
    lua_pop(lua, 1);
    m_Interpreter->RunLoaded(luaL_loadfile(lua, m_Path.c_str()));
}

std::string Script::CurrentScreen() {
    lua_State* lua = m_Interpreter->lua;
    lua_getglobal(lua, "sequence");
    // A failed call leaves its message as a string too, so the status is tested first. An empty
    // name counts as unknown.
    const bool known = lua_pcall(lua, 0, 1, 0) == LUA_OK && lua_isstring(lua, -1) && lua_rawlen(lua, -1) > 0;
    return known ? lua_tostring(lua, -1) : "none";
}

}  // namespace Playtest
