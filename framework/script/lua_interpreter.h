#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

struct lua_State;

namespace Fwk {

/// A value that crosses between a script and the game. Tables and functions arrive as nil.
using LuaValue = std::variant<std::monostate, bool, double, std::string>;

/// The arguments of one call from a script. A missing argument, or one of another kind, reads as zero, false or "".
class LuaArguments {
public:
    explicit LuaArguments(std::vector<LuaValue> values) : m_Values(std::move(values)) {}

    template <class T>
    T Get(size_t index) const {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
            return Exact<T>(index);
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(static_cast<int>(Exact<double>(index)));
        } else {
            return static_cast<T>(Exact<double>(index));
        }
    }

private:
    template <class T>
    T Exact(size_t index) const {
        const T* value = index < m_Values.size() ? std::get_if<T>(&m_Values[index]) : nullptr;
        return value ? *value : T{};
    }

    std::vector<LuaValue> m_Values;
};

using LuaFunction = std::function<LuaValue(const LuaArguments&)>;

/// Wraps a method for scripts, converting its arguments. The object must outlive the script's use of it.
template <class T, class Result, class... Args>
LuaFunction LuaMethod(T& object, Result (T::*method)(Args...)) {
    return [&object, method](const LuaArguments& arguments) {
        const auto call = [&]<size_t... I>(std::index_sequence<I...>) {
            return (object.*method)(arguments.Get<std::decay_t<Args>>(I)...);
        };
        if constexpr (std::is_void_v<Result>) {
            call(std::index_sequence_for<Args...>{});
            return LuaValue{};
        } else if constexpr (std::is_same_v<Result, bool> || std::is_same_v<Result, std::string>) {
            return LuaValue{call(std::index_sequence_for<Args...>{})};
        } else {
            return LuaValue{static_cast<double>(call(std::index_sequence_for<Args...>{}))};
        }
    };
}

/// What a script sees of a game object: its methods by name. They are called as `name.Method()` or `name:Method()`.
using LuaMethods = std::map<std::string, LuaFunction>;

/// One Lua state with at most one coroutine. Scripts get no access to files or the operating system.
/// A script error is thrown as `std::runtime_error`.
class LuaInterpreter {
public:
    LuaInterpreter();
    ~LuaInterpreter();
    LuaInterpreter(const LuaInterpreter&) = delete;
    LuaInterpreter& operator=(const LuaInterpreter&) = delete;

    void Run(const std::string& text, const std::string& chunkName);

    void SetGlobal(const std::string& name, LuaFunction function);
    void SetGlobal(const std::string& name, const LuaMethods& methods);
    void SetGlobal(const std::string& name, const std::map<std::string, int>& constants);
    void ClearGlobal(const std::string& name);

    /// Makes the coroutine from a global function, in place of any earlier one.
    void CreateCoroutine(const std::string& functionName);
    void ResumeCoroutine();
    void DropCoroutine();
    bool isCoroutineFinished() const { return m_Coroutine == nullptr; }

private:
    lua_State* m_State = nullptr;
    lua_State* m_Coroutine = nullptr;
};

}  // namespace Fwk
