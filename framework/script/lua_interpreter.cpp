/*
 * Hosts a Lua state and carries values, calls and errors between it and C++. A C++ function lives
 * in a Lua userdata and is called through the closure `CallHost`, which converts arguments and
 * result and turns exceptions into Lua errors; in the other direction, Lua errors become
 * `std::runtime_error`. `Run` executes a script so that its functions become globals,
 * `CreateCoroutine` looks one of them up, and `ResumeCoroutine` advances it from yield to yield.
 */
#include "framework/script/lua_interpreter.h"

#include <lua.hpp>
#include <stdexcept>

namespace Fwk {
namespace {

constexpr const char* COROUTINE_KEY = "Fwk.Coroutine";
constexpr const char* FUNCTION_METATABLE = "Fwk.Function";

LuaValue ReadValue(lua_State* state, int index) {
    switch (lua_type(state, index)) {
        case LUA_TBOOLEAN: return lua_toboolean(state, index) != 0;
        case LUA_TNUMBER: return lua_tonumber(state, index);
        case LUA_TSTRING: return std::string(lua_tostring(state, index));
        default: return {};
    }
}

void PushValue(lua_State* state, const LuaValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) {
        lua_pushboolean(state, *flag);
    } else if (const double* number = std::get_if<double>(&value)) {
        lua_pushnumber(state, *number);
    } else if (const std::string* text = std::get_if<std::string>(&value)) {
        lua_pushlstring(state, text->data(), text->size());
    } else {
        lua_pushnil(state);
    }
}

/// Leaves the result, or the error message, on the stack. Lua may raise errors with longjmp, which must not cross
/// C++ objects, so raising is left to the caller.
bool TryCallHost(lua_State* state) {
    try {
        // Upvalue 2 is the table that the method was published in, or nil for a plain function.
        // `name:Method(5)` passes that table first, so reading starts at index 2 and 5 is argument
        // 0, just as with `name.Method(5)`.
        const bool passesSelf = lua_istable(state, 1) && lua_rawequal(state, 1, lua_upvalueindex(2));
        std::vector<LuaValue> values;
        for (int index = passesSelf ? 2 : 1; index <= lua_gettop(state); ++index) {
            values.push_back(ReadValue(state, index));
        }
        const auto& function = *static_cast<LuaFunction*>(lua_touserdata(state, lua_upvalueindex(1)));
        PushValue(state, function(LuaArguments(std::move(values))));
        return true;
    } catch (const std::exception& error) {
        lua_pushstring(state, error.what());
        return false;
    }
}

int CallHost(lua_State* state) {
    // By now `TryCallHost` has returned and its vector and exception are destroyed, so a longjmp
    // from here skips no destructor.
    return TryCallHost(state) ? 1 : lua_error(state);
}

int CollectFunction(lua_State* state) {
    // Only the destructor runs here, because Lua owns the memory of the userdata and frees it
    // itself.
    static_cast<LuaFunction*>(lua_touserdata(state, 1))->~LuaFunction();
    return 0;
}

/// Replaces the value on top of the stack, the function's table or nil, with the function.
void PushFunction(lua_State* state, LuaFunction function) {
    new (lua_newuserdatauv(state, sizeof(LuaFunction), 0)) LuaFunction(std::move(function));
    luaL_setmetatable(state, FUNCTION_METATABLE);
    // Swaps the two so that the closure takes the userdata as upvalue 1 and the table or nil as
    // upvalue 2, where `TryCallHost` reads them.
    lua_insert(state, -2);
    lua_pushcclosure(state, CallHost, 2);
}

std::runtime_error PopError(lua_State* state) {
    // Null when the script raised something that is neither a string nor a number, such as a
    // table. The text belongs to Lua, so it is copied into the exception before the pop.
    const char* message = lua_tostring(state, -1);
    std::runtime_error error(message ? message : "script error");
    lua_pop(state, 1);
    return error;
}

}  // namespace

LuaInterpreter::LuaInterpreter() : m_State(luaL_newstate()) {
    constexpr luaL_Reg LIBRARIES[] = {{LUA_GNAME, luaopen_base},
                                      {LUA_COLIBNAME, luaopen_coroutine},
                                      {LUA_TABLIBNAME, luaopen_table},
                                      {LUA_STRLIBNAME, luaopen_string},
                                      {LUA_MATHLIBNAME, luaopen_math}};
    for (const luaL_Reg& library : LIBRARIES) {
        luaL_requiref(m_State, library.name, library.func, 1);
        lua_pop(m_State, 1);
    }
    // The base library brings these two along, and they would let a script read files.
    ClearGlobal("dofile");
    ClearGlobal("loadfile");

    // Must be registered before the first `PushFunction`, which attaches it by name. Without
    // `__gc`, whatever a stored function has captured would never be released.
    luaL_newmetatable(m_State, FUNCTION_METATABLE);
    lua_pushcfunction(m_State, CollectFunction);
    lua_setfield(m_State, -2, "__gc");
    lua_pop(m_State, 1);
}

LuaInterpreter::~LuaInterpreter() {
    lua_close(m_State);
}

void LuaInterpreter::Run(const std::string& text, const std::string& chunkName) {
    // The "=" makes Lua show the chunk name as it stands in messages, and "t" accepts source text
    // only, no precompiled chunks.
    if (luaL_loadbufferx(m_State, text.data(), text.size(), ("=" + chunkName).c_str(), "t") != LUA_OK ||
        lua_pcall(m_State, 0, 0, 0) != LUA_OK) {
        throw PopError(m_State);
    }
}

void LuaInterpreter::SetGlobal(const std::string& name, LuaFunction function) {
    // There is no table to recognise as self here, so nil takes its place and all arguments are
    // passed on.
    lua_pushnil(m_State);
    PushFunction(m_State, std::move(function));
    lua_setglobal(m_State, name.c_str());
}

void LuaInterpreter::SetGlobal(const std::string& name, const LuaMethods& methods) {
    lua_newtable(m_State);
    for (const auto& [methodName, function] : methods) {
        // `PushFunction` uses up this copy of the table as the closure's upvalue; the original
        // stays below it for `lua_setfield` and the next method.
        lua_pushvalue(m_State, -1);
        PushFunction(m_State, function);
        lua_setfield(m_State, -2, methodName.c_str());
    }
    lua_setglobal(m_State, name.c_str());
}

void LuaInterpreter::SetGlobal(const std::string& name, const std::map<std::string, int>& constants) {
    lua_newtable(m_State);
    for (const auto& [constantName, value] : constants) {
        lua_pushinteger(m_State, value);
        lua_setfield(m_State, -2, constantName.c_str());
    }
    lua_setglobal(m_State, name.c_str());
}

void LuaInterpreter::ClearGlobal(const std::string& name) {
    lua_pushnil(m_State);
    lua_setglobal(m_State, name.c_str());
}

void LuaInterpreter::CreateCoroutine(const std::string& functionName) {
    DropCoroutine();
    if (lua_getglobal(m_State, functionName.c_str()) != LUA_TFUNCTION) {
        lua_pop(m_State, 1);
        throw std::runtime_error("the script has no function " + functionName);
    }
    m_Coroutine = lua_newthread(m_State);
    // Anchors the thread in the registry, or the garbage collector could take it. This also pops
    // it, which leaves the function on top for the move to the coroutine's own stack.
    lua_setfield(m_State, LUA_REGISTRYINDEX, COROUTINE_KEY);
    lua_xmove(m_State, m_Coroutine, 1);
}

void LuaInterpreter::ResumeCoroutine() {
    // A local copy, since the script may call back into the game and have `m_Coroutine` cleared
    // while it runs.
    lua_State* coroutine = m_Coroutine;
    if (!coroutine) {
        return;
    }
    int resultCount = 0;
    const int status = lua_resume(coroutine, m_State, 0, &resultCount);
    if (status == LUA_YIELD) {
        lua_pop(coroutine, resultCount);
        return;
    }
    // Dropped before the throw, so that a script that failed also counts as finished. The message
    // can still be read from its stack, because the registry holds the thread.
    DropCoroutine();
    if (status != LUA_OK) {
        throw PopError(coroutine);
    }
}

void LuaInterpreter::DropCoroutine() {
    // The registry keeps the thread until the next one replaces it: a script may drop itself while it runs.
    m_Coroutine = nullptr;
}

}  // namespace Fwk
