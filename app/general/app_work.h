#pragma once

#include "framework/core/singleton.h"
#include "framework/prelude.h"

namespace App {

/// A running chain of stages that are played one after the other.
class ConsecutiveBattleWork {
public:
    bool isEnable() const { return m_IsEnable; }
    /// From 0; -1 after a restart, until `Next`.
    int nowBattleCount() const { return m_NowBattleCount; }
    int battleCountMax() const { return m_BattleCountMax; }
    int groupId() const { return m_GroupId; }
    int startStageId() const { return m_StartStageId; }

    /// Starts the chain that a stage belongs to.
    void Start(int stageId);
    void Next() { m_NowBattleCount += m_IsEnable; }
    void Restart() { m_NowBattleCount = -1; }
    void End() { *this = {}; }
    bool IsNext() const { return m_IsEnable && m_NowBattleCount < m_BattleCountMax - 1; }
    bool IsLastBattle() const { return m_IsEnable && !IsNext(); }
    /// 0 when no chain runs.
    int GetCurrentStageId() const;

private:
    bool m_IsEnable = false;
    int m_NowBattleCount = 0;
    int m_BattleCountMax = 0;
    int m_GroupId = 0;
    int m_StartStageId = 0;
};

/// State that outlives a screen and is not saved.
class AppWork : public Fwk::SingletonBehaviour<AppWork> {
    REFLECT(AppWork, Component)

public:
    enum class DebugCaptureType { Normal, Tutorial, Max };

    ConsecutiveBattleWork consecutiveBattleWork;
    bool isMainSequence = false;
    bool isDebugCaptureMode = false;
    DebugCaptureType debugCaptureType = DebugCaptureType::Normal;
};

}  // namespace App
