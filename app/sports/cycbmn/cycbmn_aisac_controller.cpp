/*
 * Drives the crowd's sound level from two eased values: a bottom level that climbs in steps during
 * the race, and the current level, which is sent to the sound each frame. In Play the current
 * level copies the bottom; a trick lifts it away and then eases it back while the bottom keeps
 * climbing. Initialize must come before Update, which reads the parameters. The race start,
 * tricks, goal and its aftermath are entered through Change.
 */
#include "app/sports/cycbmn/cycbmn_aisac_controller.h"

#include "app/sound/aisac_controller.h"
#include "app/sports/cycbmn/cycbmn_parameter.h"

namespace App::Sports::Cycbmn {

void CycbmnAisacController::ValueControl::Reset() {
    value = 0;
    m_RequestValue = 0;
    m_RequestObject = nullptr;
    m_Timer.Reset();
}

void CycbmnAisacController::ValueControl::Request(UpdateMode mode, float target, const ValueControl* other,
                                                  float time) {
    m_UpdateMode = mode;
    m_RequestValue = target;
    // Keeps a pointer, not a value, so the target may move during the request and must outlive it.
    m_RequestObject = other;
    m_Timer.SetStartTime(time);
}

void CycbmnAisacController::ValueControl::Update() {
    if (m_Timer.IsTimeOut()) return;
    m_Timer.Update();
    float rate = m_Timer.IsTimeOut() ? 1.0f : m_Timer.GetAddTimeRate();
    // Any rate below 1 becomes 0, so the value holds until the time is up and then jumps.
    if (m_UpdateMode == UpdateMode::Floor) rate = std::floor(rate);
    const float target = m_RequestObject ? m_RequestObject->value : m_RequestValue;
    // The rate applies to the distance still left, so the path is not a straight line: from 0 to
    // 1, rates of 0.5, 0.8 and 1 give 0.5, 0.9 and 1.
    value += (target - value) * std::clamp(rate, 0.0f, 1.0f);
}

void CycbmnAisacController::Initialize(Ref<Sound::AisacController> aisac, Ref<CycbmnParameter> parameter) {
    m_Aisac = aisac;
    m_Parameter = parameter;
    ADD_STATES(m_State, (GameIn, Enter), (RaceStart, Enter, Update, Exit), (Play, Update), (Trick, Enter, Update),
               (PostTrick, Enter, Update), (Goal, Enter), (PostGoal, Update));
    m_State.ChangeState(State::GameIn);
}

void CycbmnAisacController::Update() {
    m_State.Update();
    const auto& sound = m_Parameter->sound;
    if (m_EnableBottomUpdate && m_Bottom.HasFinishedUpdate()) {
        if (m_Bottom.value >= sound.BottomValueMax) {
            m_Bottom.value = sound.BottomValueMax;
            m_EnableBottomUpdate = false;
        } else {
            m_Bottom.RequestFloor(m_Bottom.value + sound.BottomAddValue, sound.BottomInterval);
        }
    }
    // The bottom moves first, so a current level easing towards it aims at this frame's value.
    m_Bottom.Update();
    m_Current.Update();
    if (m_Aisac) m_Aisac->ChangeValue(m_Current.value);
}

void CycbmnAisacController::StateGameInEnter() {
    m_Bottom.Reset();
    m_Current.Reset();
    m_EnableBottomUpdate = false;
    m_Current.RequestLinear(m_Parameter->sound.GameInValue, m_Parameter->sound.GameInTime);
}

void CycbmnAisacController::StateRaceStartEnter() {
    m_Current.RequestLinear(m_Parameter->sound.StartValue, m_Parameter->sound.StartTime);
}

void CycbmnAisacController::StateRaceStartUpdate() {
    if (m_Current.HasFinishedUpdate()) m_State.ChangeState(State::Play);
}

void CycbmnAisacController::StateRaceStartExit() {
    m_Bottom.Reset();
    // Climbing begins at the level the start reached, so Play takes over without a jump.
    m_Bottom.value = m_Current.value;
    m_EnableBottomUpdate = true;
}

void CycbmnAisacController::StatePlayUpdate() {
    m_Current.value = m_Bottom.value;
}

void CycbmnAisacController::StateTrickEnter() {
    m_Current.RequestLinear(m_Parameter->sound.TrickValue, m_Parameter->sound.TrickTime);
}

void CycbmnAisacController::StateTrickUpdate() {
    if (m_Current.HasFinishedUpdate()) m_State.ChangeState(State::PostTrick);
}

void CycbmnAisacController::StatePostTrickEnter() {
    // Passes the bottom itself, not its value, to meet it wherever it has climbed to.
    m_Current.RequestLinear(m_Bottom, m_Parameter->sound.PostTrickTime);
}

void CycbmnAisacController::StatePostTrickUpdate() {
    if (m_Current.HasFinishedUpdate()) m_State.ChangeState(State::Play);
}

void CycbmnAisacController::StateGoalEnter() {
    m_EnableBottomUpdate = false;
    m_Current.RequestLinear(m_Parameter->sound.GoalValue, m_Parameter->sound.GoalTime);
}

// Steps by EndAddValue, which has to be negative for the level to fall, and holds at EndValueMin.
void CycbmnAisacController::StatePostGoalUpdate() {
    const auto& sound = m_Parameter->sound;
    if (m_Current.value <= sound.EndValueMin) {
        m_Current.value = sound.EndValueMin;
    } else if (m_Current.HasFinishedUpdate()) {
        m_Current.RequestFloor(m_Current.value + sound.EndAddValue, sound.EndInterval);
    }
}

}  // namespace App::Sports::Cycbmn
