#pragma once

#include "app/data/timer.h"
#include "app/sports/shotrn/shotrn_target.h"
#include "framework/core/state_machine.h"

namespace App::UI::Sports::Parts {
class UISportsShotrnSimulateLineController;
class UISportsShotrnSimulateLineNodeController;
}  // namespace App::UI::Sports::Parts

namespace App::Sports::Shotrn {

/// The clay launcher in the range: three launch points, a slot per clay of a volley that waits out the clay's delay
/// and shows its launch line before it throws, and the count of launches by which the clays get harder.
class ShotrnClayInjectionMachine : public Component {
    REFLECT(ShotrnClayInjectionMachine, Component,
            FIELDS(m_ShotLeftTransform, m_ShotMiddleTransform, m_ShotRightTransform, m_CurrentShotCount,
                   m_ShootTimeStamp))

public:
    using LineController = UI::Sports::Parts::UISportsShotrnSimulateLineController;
    using LineNode = UI::Sports::Parts::UISportsShotrnSimulateLineNodeController;

    /// One clay on its way out: its delay, then its launch line, then the launch.
    class ClayShotWork : public Trackable {
    public:
        enum class State { None, Idle, Delay, Simulate, Shoot };
        static constexpr int POINT_MAX = 32;

        void Initialize(Ref<LineController> lineController, Ref<Transform> parentTransform, float baseHorizontalAngle,
                        float noticeRenderLength, Callback<Ref<ShotrnClay>> onShot);
        void Setup(Ref<ShotrnClay> shotTargetClay, Ref<Transform> shotTransform,
                   const ShotrnClayShotParameter& shotParameter, float delayTime);
        void Update() { m_StateMachine.Update(); }
        void Release();
        void ForceResetIdle() { m_StateMachine.ChangeState(State::Idle); }

        bool available() const { return m_StateMachine.currentState() == State::Idle; }
        bool simulating() const { return m_StateMachine.currentState() == State::Simulate; }
        Ref<Transform> usedShotTransform() const { return m_ShotTransform; }
        float flyEndTime() const { return m_ClayShotParameter.endTime; }

    private:
        void StateIdleEnter();
        void StateDelayEnter();
        void StateDelayUpdate();
        void StateSimulateEnter();
        void StateSimulateUpdate();
        void StateSimulateExit();
        void StateShootEnter();
        void StateShootUpdate() { m_StateMachine.ChangeState(State::Idle); }

        ShotrnClayShotParameter m_ClayShotParameter;
        Ref<ShotrnClay> m_ShotTargetClay;
        Timer m_Timer;
        Fwk::StateMachine<State> m_StateMachine;
        Ref<LineController> m_SimulateLineController;
        Ref<LineNode> m_NodeController;
        float m_NoticeRenderLength = 1;
        float m_BaseHorizontalAngle = 0;
        float m_DelayTime = 0;
        Ref<Transform> m_ShotTransform;
        Ref<Transform> m_ParentTransform;
        Callback<Ref<ShotrnClay>> m_OnShot;
    };

    void Setup(const ShotrnClayInjectionMachineParameter& clayInjectionParameter,
               const ShotrnGameLogicParameter& stageParameter, Ref<LineController> simulateLineController, int clayNum,
               Callback<> onShotSpeedLevelUp, Callback<> onShotIntervalLevelUp, Callback<> onDelayLevelUp);
    /// One clay; writes the direction, launch speed and flight time into `shotParameter`. True when a slot took it.
    bool Shoot(GameRule gameRule, Ref<ShotrnClay> shotTarget, ShotrnClayShotParameter& shotParameter, bool isSpLanch,
               float delayTime);
    void ShotUpdate();
    /// Every busy slot goes idle at once, without its launch.
    void ImmediateReset();
    void Release();
    int latestShootTimeStamp() const { return m_ShootTimeStamp; }
    int currentShotCount() const { return m_CurrentShotCount; }

private:
    Ref<Transform> GetIdleShotTransform(GameRule gameRule, bool isSpLanch);
    void ShufleShotTransformCacheArray();
    void OnShot(Ref<ShotrnClay> clay);

    Ref<Transform> m_ShotLeftTransform;
    Ref<Transform> m_ShotMiddleTransform;
    Ref<Transform> m_ShotRightTransform;
    float m_BaseHorizontalAngle = 0;
    int m_CurrentShotCount = 0;
    int m_ShootTimeStamp = 0;
    int m_ClaySpeedLevelUpEveryNum = 0;
    int m_ClayDelayLevelUpEveryNum = 0;
    int m_ClayShotIntervalLevelUpEveryNum = 0;
    std::vector<std::unique_ptr<ClayShotWork>> m_ClayShotWorkArray;
    std::vector<Ref<Transform>> m_ShotTransformTempArray;
    std::vector<Ref<Transform>> m_ShotTransformCacheArray;
    MinMaxValue m_HorizontalShootLengthAtSpecialMinMaxValue;
    Callback<> m_OnShotSpeedLevelUp;
    Callback<> m_OnShotIntervalLevelUp;
    Callback<> m_OnDelayLevelUp;
};

}  // namespace App::Sports::Shotrn
