/*
 * Loads a script, rewrites its text so that chosen calls pause it, and resumes its `Update` once a
 * frame. `Initialize` starts `Setup`, which waits a tick and answers with the result of `Prepare`;
 * after that `Play` lets `OnUpdate` drive the script. A running application coroutine holds the
 * script back without ending it. Globals are recorded by type, so that unregistering a type can
 * clear its names from the Lua state.
 */
#include "framework/script/lua_organizer.h"

#include <sstream>

#include "engine/core/gzip.h"

namespace Fwk {
namespace {

// The most that a script may unpack to, 16 * 1,048,576 = 16,777,216 bytes.
constexpr size_t MAX_SCRIPT_BYTES = 16 << 20;

bool IsDebugLine(const std::string& line) {
    const auto has = [&](const char* text) { return line.find(text) != std::string::npos; };
    // Takes a line with a dot for a statement such as `obj.Move(1)`. Lines that open or close a
    // block are left out, as a log call before them could break the syntax.
    return has(".") && !has("function") && !has("end");
}

std::string LogStatement(int lineNumber, std::string line) {
    std::erase_if(line, [](char c) { return c == '\t' || c == '\''; });
    return fmt::format("lua.Log('{}:{}') ", lineNumber, line);
}

}  // namespace

REGISTER(LuaOrganizer);

LuaMethods LuaOrganizer::LuaDebug::luaMethods() {
    LuaMethods methods;
    for (const char* name :
         {"Log", "LogFormat", "LogWarning", "LogWarningFormat", "LogError", "LogErrorFormat", "LogCall"}) {
        methods[name] = [](const LuaArguments&) { return LuaValue{}; };
    }
    return methods;
}

void LuaOrganizer::Initialize(const std::string& pathName, std::vector<std::string> coroutineTbl,
                              Callback<bool> onFinish) {
    StartTask(Setup("Lua/" + pathName, std::move(coroutineTbl), std::move(onFinish)));
}

void LuaOrganizer::Release() {
    if (!m_IsSetup) {
        return;
    }
    EndApplicationCoroutine();
    m_Script.DropCoroutine();
    onEndScript = {};
    m_IsSetup = false;
    m_IsPlaying = false;
}

void LuaOrganizer::StartApplicationCoroutine(Task routine) {
    if (m_IsSetup && !m_ApplicationCoroutine.running()) {
        m_ApplicationCoroutine = StartTask(std::move(routine));
    }
}

void LuaOrganizer::EndApplicationCoroutine() {
    m_ApplicationCoroutine.Stop();
}

std::string LuaOrganizer::ReplaceScriptTextForCoroutine(const std::string& scriptText,
                                                        const std::vector<std::string>& coroutineTbl) const {
    std::string result;
    std::istringstream lines(scriptText);
    std::string line;
    for (int number = 0; std::getline(lines, line); ++number) {
        std::erase(line, '\r');
        if (m_IsDebugMode && IsDebugLine(line)) {
            line = LogStatement(number, line) + line;
        }
        result += line;
        for (const std::string& name : coroutineTbl) {
            // The search starts at the second character, so only a call with something before it
            // counts: `  Wait(1)` gets a yield, while `Wait(1)` at the line's start does not. A
            // yield there would run outside the coroutine, while `Run` executes the chunk.
            if (line.find(name + "(", 1) != std::string::npos) {
                result += "\ncoroutine.yield()\n";
            }
        }
    }
    return result;
}

void LuaOrganizer::OnUpdate() {
    if (!m_IsPlaying) {
        return;
    }
    if (m_Script.isCoroutineFinished()) {
        m_IsPlaying = false;
        // Called through a copy, because the callback may call `Release`, which empties
        // `onEndScript` during the call.
        const Callback<> onEnd = onEndScript;
        onEnd();
    } else if (!m_ApplicationCoroutine.running()) {
        m_Script.ResumeCoroutine();
    }
}

Task LuaOrganizer::Setup(std::string address, std::vector<std::string> coroutineTbl, Callback<bool> onFinish) {
    // Puts the answer off by a tick, so that `onFinish` does not run before `Initialize` has
    // returned.
    co_await NextTick();
    onFinish(Prepare(address, coroutineTbl));
}

bool LuaOrganizer::Prepare(const std::string& address, const std::vector<std::string>& coroutineTbl) {
    const auto asset = Assets::Exists(address) ? Assets::Load<TextAsset>(address) : nullptr;
    const auto text = asset ? Gunzip(asset->text, MAX_SCRIPT_BYTES) : std::nullopt;
    if (!text || text->empty()) {
        return false;
    }
    // Needed before `SetGlobals`, which throws for an unregistered type. Repeating it for a later
    // script keeps the existing entry.
    RegisterType<LuaDebug>();
    SetGlobals("lua", m_LuaDebug);
    try {
        // Running the text only defines its functions as globals; the coroutine can then be made
        // from `Update`, and a script without one fails here.
        m_Script.Run(ReplaceScriptTextForCoroutine(*text, coroutineTbl), address);
        m_Script.CreateCoroutine("Update");
    } catch (const std::runtime_error& error) {
        ReportFault("{}: {}", address, error.what());
        return false;
    }
    // A routine left from the previous script would otherwise hold back the new one.
    EndApplicationCoroutine();
    m_IsSetup = true;
    return true;
}

void LuaOrganizer::NoteGlobal(std::type_index type, const std::string& key) {
    const auto found = m_GlobalsByType.find(type);
    if (found == m_GlobalsByType.end()) {
        throw std::logic_error("the type of the script global " + key + " is not registered");
    }
    found->second.push_back(key);
}

void LuaOrganizer::Unregister(std::type_index type) {
    // Takes the entry out of the map as well, so the type counts as unregistered afterwards; an
    // unknown type changes nothing.
    if (const auto entry = m_GlobalsByType.extract(type)) {
        for (const std::string& key : entry.mapped()) {
            m_Script.ClearGlobal(key);
        }
    }
}

}  // namespace Fwk
