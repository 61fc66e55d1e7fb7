#pragma once

#include "app/sports/common/sports_rank_organizer.h"
#include "app/sports/common/sports_timer.h"

namespace App::Sports {

/// The clock, the running order and the finish of a race.
class SportsRaceOrganizer {
public:
    struct SetupParameter {
        int entryCount = 1;
        /// Race seconds for each second of play, and the race time at the signal.
        float timeScale = 1.0f;
        float startTimer = 0.0f;
        RecordTypeAlias::Id recordFormat = RecordTypeAlias::Id::TimeType_XX_XXX;
        Vec3 goalLinePosition0{0};
        Vec3 goalLinePosition1{0};
        /// The finish is tested on a wall (y, z) instead of on the ground (x, z).
        bool isPlaneYZ = false;
    };

    void Initialize(const SetupParameter& setupParameter);
    /// Clears the records and the clock.
    void Reset();
    /// Takes effect with the next `Start`.
    void SetTimeScale(float scale) { m_SetupParameter.timeScale = scale; }
    void Start();
    /// Once a tick.
    void Update();
    /// Fills the match's result work.
    void SetResult();

    /// A runner's progress, each tick: the leader has the lowest value.
    void SetRankValue(int playerIndex, int value);
    /// True when this tick's move crosses the line. The time is that of the crossing itself.
    bool CheckGoal(int playerIndex, Vec3 oldPosition, Vec3 nowPosition);
    /// These finish a runner who has not finished: now, `addTimer` race seconds from now, or at a given time.
    void SetForceGoal(int playerIndex) { SetOverwriteGoalTimer(playerIndex, encodedNow()); }
    void SetNoGoalTimer(int playerIndex, float addTimer);
    void SetOverwriteGoalTimer(int playerIndex, int encodeTimer);
    /// Also replaces the time of one who has.
    void SetGhostGoalScore(int playerIndex, int score) { m_RacePlayer.at(playerIndex) = {score, true}; }

    bool IsGoal(int playerIndex) const { return m_RacePlayer.at(playerIndex).finish; }
    int GetRank(int playerIndex) const { return m_RankOrganizer.GetRank(playerIndex); }
    int GetRankOld(int playerIndex) const { return m_RankOrganizer.GetRankOld(playerIndex); }
    /// -1 when nobody has that rank.
    int GetPlayerIndexFromRank(int rank) const;
    /// The runner's finishing time, or until then the clock's.
    int GetEncodeTimer(int playerIndex) const;
    std::string GetTimerString(int playerIndex) const;
    float GetRealTimer() const { return m_SportsTimer.GetRealTimer(); }
    float GetScaleTimer() const { return m_SportsTimer.GetScaleTimer(); }

private:
    struct RacePlayer {
        /// The progress, and from the finish on the time.
        int record = 0;
        bool finish = false;
    };

    int encodedNow() const { return m_SportsTimer.GetEncodeTimer(m_SetupParameter.recordFormat); }
    void UpdateRank();

    bool m_Start = false;
    std::vector<RacePlayer> m_RacePlayer;
    SportsTimer m_SportsTimer;
    SportsRankOrganizer m_RankOrganizer;
    SetupParameter m_SetupParameter;
};

}  // namespace App::Sports
