/*
 * Plays a scripted list of matches unattended. SetupScript gives Lua the functions, Load runs the
 * script, and its calls fill the table of entries. From then on each CheckSequence boots one
 * entry; after the last it sends the log if logging is on, then starts over or ends the run and
 * asks the host for the debug title. The host does whatever needs the game itself, so it has to be
 * set before a script is loaded.
 */
#include "debug/kit/auto_sports_organizer.h"

#include "debug/kit/debug_toast.h"
#include "engine/platform/screen.h"
#include "framework/core/log.h"
#include "framework/script/lua_organizer.h"

namespace App {
namespace {

using Fwk::DebugToast;
using Fwk::LuaArguments;
using Fwk::LuaOrganizer;

/// Stands for the sports ids, whose enumeration lives above the kit.
enum class SportsId {};

}  // namespace

REGISTER(AutoSportsOrganizer);

void AutoSportsOrganizer::SetupScript(std::unique_ptr<Host> host) {
    m_Host = std::move(host);
    ResetAll();
    // Lua expects a value from each function, so the wrapper runs the action and returns 0.
    const auto define = [this](const char* name, auto action) {
        const Callback<const LuaArguments&> bound = Bind(this, action);
        LuaOrganizer::instance().SetGlobals(name, [bound](const LuaArguments& arguments) {
            bound(arguments);
            return Fwk::LuaValue{0.0};
        });
    };
    define("SetSportsBoot", [this](const LuaArguments& arguments) { AddEntry(arguments, false, false); });
    define("SetSportsBootEx", [this](const LuaArguments& arguments) { AddEntry(arguments, false, true); });
    define("SetSportsBootFull", [this](const LuaArguments& arguments) { AddEntry(arguments, true, false); });
    define("SetSportsBootFullEx", [this](const LuaArguments& arguments) { AddEntry(arguments, true, true); });
    define("LogSetting", [this](const LuaArguments& arguments) {
        m_LogMode = arguments.Get<LogMode>(0);
        m_EnableOutputLog = arguments.Get<bool>(1);
    });
    define("SetLoop", [this](const LuaArguments&) { m_Loop = true; });
    define("SetShowAverage", [this](const LuaArguments&) { m_ShowAverage = true; });
    define("EnableAllSkip", [this](const LuaArguments&) { m_EnableAllSkip = true; });
}

void AutoSportsOrganizer::OnDestroySingleton() {
    Fwk::DebugStopWatchLog::SetWriteTo(nullptr);
    m_Host.reset();
}

// Leaves m_CountMax as it is; End is what empties the list.
void AutoSportsOrganizer::ResetAll() {
    m_TotalSportsBootCount = 0;
    m_CountNow = 0;
    m_SportsInfo.fill({});
    m_SumScore.fill(0);
}

void AutoSportsOrganizer::Load(const std::string& luaFileName) {
    if (!m_Host) {
        throw std::logic_error("a test script was loaded before SetupScript");
    }
    // The flag stays set until End, so a second call is ignored through the matches too, not just
    // while the script loads.
    if (!std::exchange(m_IsRunning, true)) {
        StartTask(RunScript("AutoTest/" + luaFileName));
    }
}

void AutoSportsOrganizer::CheckSequence() {
    if (!m_Host) {
        return;
    }
    // Zero marks the start of a run. A loop resets the count below but boots entry 0 in the same
    // call, which leaves it at 1, so BeginRun is not repeated for later passes.
    if (m_CountNow == 0) {
        BeginRun();
    }
    // With two entries, the first two calls boot 0 and 1, and the third finds 2 >= 2 and closes
    // the pass. An empty list gets here on its first call.
    if (m_CountNow >= m_CountMax) {
        if (m_EnableOutputLog) {
            OutputLog();
        }
        // A loop of matches that all pass by at once would never stop, and could not be stopped from a pause.
        if (!m_Loop || !HasPlayableEntry()) {
            End();
            m_Host->RequestDebugTitle();
            return;
        }
        m_CountNow = 0;
    }
    // The count moves on before the match boots, so countNow() reads 1 during the first match.
    BootSports(m_CountNow++);
}

void AutoSportsOrganizer::End() {
    Screen::SetKeepAwake(false);
    m_IsRunning = m_IsLoaded = m_Enable = m_Loop = false;
    m_CountNow = m_CountMax = 0;
    if (m_Host) {
        m_Host->SetComAll(false);
    }
}

void AutoSportsOrganizer::ForceEnd() {
    // Only BeginRun sets m_Enable, so a script that is still loading or has yet to reach its first
    // step is not stopped here.
    if (!m_Enable) {
        return;
    }
    // What the stopped pass has logged is kept, as at the end of a list.
    if (m_EnableOutputLog) {
        OutputLog();
    }
    End();
}

void AutoSportsOrganizer::OutputLog() {
    // The buffer is emptied in place, so a stopwatch log that points at it can go on writing in
    // the next pass. Without a host the text is dropped.
    const std::string body = std::exchange(m_Logs, {});
    if (m_Host) {
        m_Host->SendLog(m_Mail, body);
    }
}

Task AutoSportsOrganizer::RunScript(std::string path) {
    LuaOrganizer& lua = LuaOrganizer::instance();
    // Shared with the callback, so the flags outlive whichever of the callback and this task goes
    // first.
    const auto isFinished = std::make_shared<bool>(false);
    const auto isLoadedWell = std::make_shared<bool>(false);
    lua.Initialize(path, {}, Bind(this, [isFinished, isLoadedWell](bool success) {
                       *isFinished = true;
                       *isLoadedWell = success;
                   }));
    while (!*isFinished) {
        co_await NextTick();
    }
    // The run still goes through its first step, which finds nothing to play and returns to the debug title.
    if (!*isLoadedWell) {
        const std::string message = fmt::format("the test script {} is missing or cannot be run", path);
        DebugToast::SharedInstance().PopupMessage(message, COLOR_RED);
        ReportFault("{}", message);
    }
    m_IsLoaded = true;
    // The enumerations have to be known before Play, because the script names their values in its
    // calls.
    lua.RegisterType<SportsId>();
    lua.SetGlobalsEnum<SportsId>("SportsId", m_Host->SportsIds());
    lua.RegisterType<LogMode>();
    lua.SetGlobalsEnum<LogMode>("LogMode");
    lua.Play();
    // Waits at least one tick before it first asks whether the script has ended.
    do {
        co_await NextTick();
    } while (!lua.IsScriptEnd());
    lua.UnregisterType<SportsId>();
    lua.Release();
    Screen::SetKeepAwake(true);
}

/// With `isPerSlot` the script gives four characters and four levels, otherwise one of each.
void AutoSportsOrganizer::AddEntry(const LuaArguments& arguments, bool isPerSlot, bool hasExtra) {
    // Checked before an entry is taken, so the 201st call throws instead of writing past the
    // array.
    if (m_CountMax >= MAX_ENTRIES) {
        throw std::length_error(fmt::format("a test script may list at most {} matches", MAX_ENTRIES));
    }
    SportsInfo& info = m_SportsInfo[m_CountMax++];
    size_t next = 0;
    info.sportsId = arguments.Get<int>(next++);
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        // The arguments are read strictly in order. The short form is sport 0, character 1,
        // variation 2, level 3, boss 4, unlock 5 and extra 6; the long form has characters at 1 to
        // 4, variation 5, levels at 6 to 9, then 10, 11 and 12. In the short form the other slots
        // get character -1 and the level of slot 0.
        info.characterIndex[slot] = isPerSlot || slot == 0 ? arguments.Get<int>(next++) : -1;
    }
    info.variationIndex = arguments.Get<int>(next++);
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        info.comAiLevel[slot] = isPerSlot || slot == 0 ? arguments.Get<int>(next++) : info.comAiLevel[0];
    }
    info.bossTypeIndex = arguments.Get<int>(next++);
    info.isUnlockSpAction = arguments.Get<bool>(next++);
    if (hasExtra) {
        info.isExtra = arguments.Get<bool>(next);
    }
}

void AutoSportsOrganizer::BeginRun() {
    m_Enable = true;
    m_Host->SetComAll(true);
    if (!m_EnableOutputLog) {
        return;
    }
    m_Host->BeginLog(m_Mail, m_Logs);
    if (canWritePerformance()) {
        Fwk::DebugStopWatchLog::SetWriteTo(&m_Logs);
    }
}

bool AutoSportsOrganizer::HasPlayableEntry() const {
    // Stops at m_CountMax, since the unused entries behind it hold default values that are not
    // matches. An empty list gives false.
    return std::any_of(m_SportsInfo.begin(), m_SportsInfo.begin() + m_CountMax,
                       [this](const SportsInfo& info) { return m_Host->IsPlayable(info.sportsId); });
}

void AutoSportsOrganizer::BootSports(int index) {
    // Raised before the host boots the match, so that the match finds it set however early it
    // asks.
    m_isWaitingPrePhaseEndProcess = true;
    ++m_TotalSportsBootCount;
    m_Host->BootSports(m_SportsInfo.at(index));
}

}  // namespace App
