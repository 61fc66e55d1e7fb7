#pragma once

#include "framework/core/singleton.h"

namespace App {

/// Decides when the player earns a title ("alias"), and adds it to the save data's new titles. Its counters last
/// for one run of the game. The game has no server, so the steps that would fetch and report them only take a tick.
class AliasOrganizer : public Fwk::Singleton<AliasOrganizer> {
public:
    /// The `conditionsType` of the alias table. From `SportsAth10n` on, gold medals by sports id.
    enum class ConditionsType {
        None,
        Login,
        StageClear,
        GoldMedalRate,
        SportsAth10n,
        SportsAth20n,
        SportsAth40n,
        SportsAthhun,
        SportsAth3sn,
        SportsAthljn,
        SportsAthjan,
        SportsAthdin,
        SportsArcinn,
        SportsShotrn,
        SportsShotkn,
        SportsAqudvn,
        SportsGymtrn,
        SportsCycbmn,
        SportsSpocln,
        SportsBadsin,
        SportsTabsin,
        SportsFenein,
        SportsKarinn,
        SpAction,
        WorldRanking,
        FriendCount,
        ChallengeLetterPlayCount,
        ChallengeLetterSendCount,
        InteractionMarkCount,
        ChallengeStageClear,
        AliasCount,
        AreaClear,
        FlagRanking = 33,
    };

    /// Progress by the number of its ConditionsType.
    using Achievements = std::map<int, int>;
    struct AliasParam {
        int aliasId = 0;
        int isNew = 0;
    };

    /// What the titles read of the match being played.
    struct PlayingMatch {
        bool isDebugBoot = false;
        bool isConsecutiveBattle = false;
        int stageId = 0;
    };
    /// Empty while no match is being played. The match's information sets this
    /// (app/sports/common/sports_information.cpp).
    static inline std::optional<PlayingMatch> (*s_PlayingMatch)() = nullptr;

    AliasOrganizer();

    bool Initialized() const { return m_Initialized; }
    void ResetInitialized() { m_Initialized = false; }
    /// Forgets the login and the owned titles, unless it has done so since the save data was last replaced.
    Task InitializeFirst();
    Task Restore();

    /// Counts the first login of a day.
    Task CheckLoginWithNetwork();
    Task CheckSpActionWithNetwork();
    Task CheckFriendCountWithNetwork(int friendCount);
    Task CheckSendChallengeLetterCountWithNetwork();
    Task CheckInteractionMarkCountWithNetwork(int interactionCount);
    Task CheckChallengeLetterPlayCountWith();
    Task CheckWorldRanking(int rank);
    Task CheckFlagRanking(int rank);
    Task CheckResultWithNetwork();
    /// Everything that a match can have changed.
    void CheckResult();
    /// True during a debug match, and in a chain before its last battle.
    static bool IsIgnoreMode();

    void DebugCheckResult() { CheckResult(); }
    void DebugCheckAliasCount(int count) { AddAlias(ConditionsType::AliasCount, count); }
    Task DebugTestAliasStart();
    Task DebugTestAliasEnd();

    const Achievements& GetAliasAchievement() const { return m_AliasAchievement; }
    /// Replaces the progress with the server's.
    void SetAliasAchievement(const Achievements& achievements);
    /// Keeps the larger of the two values, and returns it.
    int OverwriteAliasAchievement(ConditionsType conditionsType, int progress);
    /// Whether any progress differs from what the server last sent.
    bool IsDiffAliasAchievement() const;
    /// Replaces the owned titles with the server's.
    void ReflectAcquireAliasIds(const std::vector<AliasParam>& aliasIds);
    /// Saves the time of the login that was last counted, if there is one.
    void ReflectLoginServerTime();

private:
    /// Grants the titles of a kind whose threshold `count` reaches. Logins and ranks grant one at most.
    void AddAlias(ConditionsType conditionsType, int count) const;
    void CheckCountupCommon(ConditionsType conditionsType, bool noCountup = false);
    void CheckStageClear() const;
    void CheckAreaClear() const;
    void CheckGetGoldMedalRate() const;
    void CheckGetGoldMedalCount() const;
    void CheckChallengeStageClear();
    void CheckSpAction() const;
    static bool CheckSpActionCharacter(int checkCharacterId);
    void CheckAliasCount() const;
    int ProgressOf(ConditionsType conditionsType) const;

    Task CountAndReport(ConditionsType conditionsType);
    Task GrantAndReport(ConditionsType conditionsType, int count);
    Task Report();
    static Task NetworkGetAliasAchievement();
    static Task NetworkSetAliasAchievement();
    static Task NetworkAcquireAliases();

    bool m_Initialized = false;
    int64_t m_LastLoginServerTime = 0;
    std::map<int, AliasParam> m_AcquireAlias;
    Achievements m_AliasAchievement;
    /// As last received from the server.
    Achievements m_AliasAchievementOld;
};

}  // namespace App
