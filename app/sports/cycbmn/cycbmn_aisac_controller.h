#pragma once

#include "app/data/timer.h"
#include "framework/core/state_machine.h"

namespace App::Sound {
class AisacController;
}

namespace App::Sports::Cycbmn {

class CycbmnParameter;

/// The crowd's noise through the race: low at the intro, up at the start, rising slowly, a burst on the user's tricks,
/// a peak at the first finish and a slow fall after the winner's pose. It drives the cheer's control "crowd_x".
class CycbmnAisacController {
public:
    enum class State { GameIn, RaceStart, Play, Trick, PostTrick, Goal, PostGoal };

    /// A value that moves to a target over a time: steadily closer each frame, or at once when the time is up.
    class ValueControl {
    public:
        enum class UpdateMode { Linear, Floor };

        void RequestLinear(float targetValue, float time) { Request(UpdateMode::Linear, targetValue, nullptr, time); }
        void RequestLinear(const ValueControl& other, float time) { Request(UpdateMode::Linear, 0, &other, time); }
        void RequestFloor(float targetValue, float time) { Request(UpdateMode::Floor, targetValue, nullptr, time); }
        void RequestFloor(const ValueControl& other, float time) { Request(UpdateMode::Floor, 0, &other, time); }
        void Reset();
        bool HasFinishedUpdate() const { return m_Timer.IsTimeOut(); }
        void Update();

        float value = 0;

    private:
        void Request(UpdateMode mode, float target, const ValueControl* other, float time);

        Timer m_Timer;
        UpdateMode m_UpdateMode = UpdateMode::Linear;
        float m_RequestValue = 0;
        const ValueControl* m_RequestObject = nullptr;
    };

    void Initialize(Ref<Sound::AisacController> aisac, Ref<CycbmnParameter> parameter);
    void Update();
    void Change(State state) { m_State.ChangeState(state); }
    State state() const { return m_State.currentState(); }
    float value() const { return m_Current.value; }

private:
    void StateGameInEnter();
    void StateRaceStartEnter();
    void StateRaceStartUpdate();
    void StateRaceStartExit();
    void StatePlayUpdate();
    void StateTrickEnter();
    void StateTrickUpdate();
    void StatePostTrickEnter();
    void StatePostTrickUpdate();
    void StateGoalEnter();
    void StatePostGoalUpdate();

    Fwk::StateMachine<State> m_State;
    Ref<Sound::AisacController> m_Aisac;
    Ref<CycbmnParameter> m_Parameter;
    ValueControl m_Bottom;
    ValueControl m_Current;
    bool m_EnableBottomUpdate = false;
};

}  // namespace App::Sports::Cycbmn
