#pragma once

#include "framework/core/singleton.h"
#include "framework/script/lua_interpreter.h"

namespace App {

/// Plays the matches that a script under "Lua/AutoTest/" lists, one after another, with no player.
/// It exists in every configuration, since each match asks it whether a run is active.
class AutoSportsOrganizer : public Fwk::SingletonBehaviour<AutoSportsOrganizer> {
    REFLECT(AutoSportsOrganizer, Component,
            FIELDS(m_Enable, m_EnableAllSkip, m_Loop, m_EnableOutputLog, m_CountNow, m_CountMax, m_IsRunning,
                   m_IsLoaded, m_TotalSportsBootCount, m_ShowAverage))

public:
    static constexpr int SLOT_COUNT = 4;
    static constexpr int MAX_ENTRIES = 200;

    enum class LogMode { All, Performance, Game };

    /// One match to boot.
    struct SportsInfo {
        /// A `SportsAlias::Id`.
        int sportsId = 0;
        std::array<int, SLOT_COUNT> characterIndex{};
        int variationIndex = 0;
        std::array<int, SLOT_COUNT> comAiLevel{};
        /// 1 for a boss, 2 for a rival, 3 for a guardian.
        int bossTypeIndex = 0;
        bool isUnlockSpAction = false;
        bool isExtra = false;
    };

    /// Where the log is mailed. As they stand, these deliver nothing.
    struct MailSettings {
        std::string From = "invalid";
        std::string SmtpServer;
        int Port = 0;
        std::string StmpPassword;
        std::string Subject;
        std::vector<std::string> To{""};
    };

    /// What a run needs of the game, which the kit cannot see. The test screen provides it.
    class Host {
    public:
        virtual ~Host() = default;
        virtual std::span<const EnumEntry> SportsIds() const = 0;
        virtual void BootSports(const SportsInfo& info) = 0;
        /// Whether a match of that sport is played, rather than passed by at once.
        virtual bool IsPlayable(int /*sportsId*/) const { return true; }
        /// Makes the computer play every slot.
        virtual void SetComAll(bool comAll) = 0;
        virtual void RequestDebugTitle() = 0;
        /// Prepares the mail, and directs the test log into `logs`.
        virtual void BeginLog(const MailSettings& mail, std::string& logs) = 0;
        virtual void SendLog(const MailSettings& mail, const std::string& body) = 0;
    };

    /// Resets the run and gives scripts their functions. Must come before `Load`.
    void SetupScript(std::unique_ptr<Host> host);
    void ResetAll();
    /// Ignored while a script is loading or running.
    void Load(const std::string& luaFileName);
    /// The step between two matches: boots the next one, or ends the run.
    void CheckSequence();
    void End();
    /// Ends the run if one is active.
    void ForceEnd();
    /// True once after each boot: the match's first phase change then waits a frame.
    bool WaitPrePhaseEndProcess() { return std::exchange(m_isWaitingPrePhaseEndProcess, false); }
    /// Mails the log and clears it.
    void OutputLog();

    /// Whether a run is active.
    bool enable() const { return m_Enable; }
    bool enableAllSkip() const { return m_EnableAllSkip; }
    bool loop() const { return m_Loop; }
    bool enableOutputLog() const { return m_EnableOutputLog; }
    LogMode logMode() const { return m_LogMode; }
    bool canWriteGame() const { return m_LogMode != LogMode::Performance; }
    bool canWritePerformance() const { return m_LogMode != LogMode::Game; }
    int countNow() const { return m_CountNow; }
    int countMax() const { return m_CountMax; }
    bool isRunning() const { return m_IsRunning; }
    bool isLoaded() const { return m_IsLoaded; }
    int totalSportsBootCount() const { return m_TotalSportsBootCount; }
    bool showAverage() const { return m_ShowAverage; }
    /// Sums of each slot's records over the run, for the log's averages; wide enough for a long loop.
    std::array<int64_t, SLOT_COUNT>& sumScore() { return m_SumScore; }

private:
    /// The logs point at the buffer, which goes with the organizer.
    void OnDestroySingleton() override;
    Task RunScript(std::string path);
    void AddEntry(const Fwk::LuaArguments& arguments, bool isPerSlot, bool hasExtra);
    void BeginRun();
    void BootSports(int index);
    /// Some entry is a match that is played, so another pass of a loop is worth making.
    bool HasPlayableEntry() const;

    bool m_Enable = false;
    bool m_EnableAllSkip = false;
    bool m_Loop = false;
    bool m_EnableOutputLog = false;
    LogMode m_LogMode = LogMode::All;
    int m_CountNow = 0;
    int m_CountMax = 0;
    bool m_IsRunning = false;
    bool m_IsLoaded = false;
    int m_TotalSportsBootCount = 0;
    bool m_ShowAverage = false;
    std::array<int64_t, SLOT_COUNT> m_SumScore{};
    std::array<SportsInfo, MAX_ENTRIES> m_SportsInfo;
    std::string m_Logs;
    MailSettings m_Mail;
    std::unique_ptr<Host> m_Host;
    bool m_isWaitingPrePhaseEndProcess = false;
};

}  // namespace App
