#pragma once

#include "app/data/timer.h"

namespace App::Sports::Gymtrn {

class GymtrnParameter;
class GymtrnPlayer;
class GymtrnWork;

/// Experience for each plan performed, and the play level it raises. A level-up makes the next plan special.
class GymtrnPlayLevelManager {
public:
    void Initialize(Ref<GymtrnPlayer> player);
    /// `playLevelExpMaxBase` less (AbilityPower - 10) / 30, on integers.
    static int GetPlayLevelExpMax(int expMaxBase, int abilityPower);
    void SetSelectPlanLevel(int level) { m_SelectPlanLevel = level; }
    /// Normal, Dif1 and Dif2 give 1, 2 and 3; a special plan or none gives nothing.
    void AddExp();
    /// Only while a level-up is due; the surplus carries over.
    void LevelUp();

    int playLevel() const { return m_PlayLevel; }
    int playLevelExp() const { return m_PlayLevelExp; }
    int playLevelExpMax() const { return m_PlayLevelExpMax; }
    int selectPlanLevel() const { return m_SelectPlanLevel; }
    bool isLevelUpNext() const { return m_IsLevelUpNext; }

private:
    void UpdateUI() const;

    Ref<GymtrnWork> m_Work;
    Ref<GymtrnPlayer> m_Player;
    int m_PlayLevel = 1;
    int m_PlayLevelExp = 0;
    int m_PlayLevelExpMax = 0;
    int m_SelectPlanLevel = -1;
    bool m_IsLevelUpNext = false;
};

/// The routine's time limit, which runs only while an input list is open, after each window's delay.
class GymtrnPlayTimeManager {
public:
    void Initialize();
    float GetInitializeTime() const;
    float GetIncrementTime() const;
    /// At a level-up.
    void AddTime() { Add(GetIncrementTime()); }
    /// After a special plan's announcement; only for a special plan.
    void AddTimeSp();
    void StartPlayTimer();
    void PausePlayTimer(bool isPause);
    void PlayTimerStart();
    void CheckDelayTimer();
    void Update();
    void UpdateTimerUI();

    bool isTimerStart() const { return m_PlayTimer.isStart(); }
    bool isEnd() const { return m_PlayTimer.IsTimeOutByStarted(); }
    bool isEnableInput() const;
    float playTimeMax() const { return m_PlayTimeMax; }
    /// Seconds used of the limit; none before the first window's delay is over.
    float elapsed() const { return m_PlayTimer.isStart() ? m_PlayTimer.GetAddTime() : 0.0f; }

private:
    void Add(float seconds);

    Ref<GymtrnWork> m_Work;
    Timer m_DelayPlayTimer;
    Timer m_PlayTimer;
    float m_PlayTimeMax = 0;
};

}  // namespace App::Sports::Gymtrn
