#pragma once

#include "framework/core/singleton.h"

namespace App {

/// Keeps the player's progress towards titles ("aliases") for one run of the game.
class AliasOrganizer : public Fwk::Singleton<AliasOrganizer> {
public:
    /// Counters by the `conditionsType` of the alias table.
    using Achievements = std::map<int, int>;

    const Achievements& aliasAchievement() const { return m_AliasAchievement; }
    /// Replaces the progress with the server's.
    void SetAliasAchievement(const Achievements& achievements);
    /// Saves the time of the login that was last counted, if there is one.
    void ReflectLoginServerTime();

private:
    int64_t m_LastLoginServerTime = 0;
    Achievements m_AliasAchievement;
    /// As last received from the server.
    Achievements m_AliasAchievementOld;
};

}  // namespace App
