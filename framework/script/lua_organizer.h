#pragma once

#include <typeindex>

#include "framework/core/singleton.h"
#include "framework/script/lua_interpreter.h"

namespace Fwk {

/// Runs one script at a time: a gzip-compressed text asset under "Lua/" whose function `Update` is resumed once a
/// frame. Globals outlive the script that set them.
class LuaOrganizer : public SingletonBehaviour<LuaOrganizer> {
    REFLECT(LuaOrganizer, Component)

public:
    /// The global `lua`, whose logging functions are silent.
    struct LuaDebug {
        LuaMethods luaMethods();
    };

    /// Loads and prepares a script. It pauses after each indented call of a function named in `coroutineTbl`.
    void Initialize(const std::string& pathName, std::vector<std::string> coroutineTbl, Callback<bool> onFinish);
    void Play() { m_IsPlaying = m_IsPlaying || m_IsSetup; }
    void Release();
    bool IsScriptEnd() const { return !m_IsSetup || m_Script.isCoroutineFinished(); }

    /// Holds the script until `routine` ends. Ignored while another one runs.
    void StartApplicationCoroutine(Task routine);
    void EndApplicationCoroutine();

    /// Only objects and enumerations of registered types can become globals, and unregistering clears those globals.
    template <class T>
    void RegisterType() {
        m_GlobalsByType.try_emplace(typeid(T));
    }
    template <class T>
    bool IsRegisterType() const {
        return m_GlobalsByType.contains(typeid(T));
    }
    template <class T>
    void UnregisterType() {
        Unregister(typeid(T));
    }

    void SetGlobals(const std::string& key, LuaFunction function) { m_Script.SetGlobal(key, std::move(function)); }

    /// Publishes the methods that `object.luaMethods()` lists. The object must live until its type is unregistered.
    template <class T>
        requires requires(T object) { object.luaMethods(); }
    void SetGlobals(const std::string& key, T& object) {
        NoteGlobal(typeid(T), key);
        m_Script.SetGlobal(key, object.luaMethods());
    }

    /// Publishes an enumeration's members by name.
    template <class T>
    void SetGlobalsEnum(const std::string& key, std::span<const EnumEntry> entries = EnumEntries<T>()) {
        std::map<std::string, int> members;
        for (const EnumEntry& entry : entries) members.emplace(entry.name, entry.value);
        NoteGlobal(typeid(T), key);
        m_Script.SetGlobal(key, members);
    }

    bool isPlaying() const { return m_IsPlaying; }
    void SetIsPlaying(bool isPlaying) { m_IsPlaying = isPlaying; }
    /// Makes scripts that are loaded from now on log their statements.
    bool isDebugMode() const { return m_IsDebugMode; }
    void SetIsDebugMode(bool isDebugMode) { m_IsDebugMode = isDebugMode; }

    /// Inserts the yields. Lines are joined with nothing between them, so scripts cannot have line comments.
    std::string ReplaceScriptTextForCoroutine(const std::string& scriptText,
                                              const std::vector<std::string>& coroutineTbl) const;

    /// Called once, in the frame after `Update` has returned.
    Callback<> onEndScript;

private:
    void OnUpdate() override;

    Task Setup(std::string address, std::vector<std::string> coroutineTbl, Callback<bool> onFinish);
    bool Prepare(const std::string& address, const std::vector<std::string>& coroutineTbl);
    void NoteGlobal(std::type_index type, const std::string& key);
    void Unregister(std::type_index type);

    LuaInterpreter m_Script;
    LuaDebug m_LuaDebug;
    bool m_IsPlaying = false;
    bool m_IsSetup = false;
    bool m_IsDebugMode = false;
    TaskHandle m_ApplicationCoroutine;
    std::map<std::type_index, std::vector<std::string>> m_GlobalsByType;
};

}  // namespace Fwk
