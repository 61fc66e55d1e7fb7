/*
 * Moves a sound's control value over time. Attach ties the handle and the control name together
 * and zeroes the value; the queue methods add steps, and OnUpdate takes them one after another,
 * blends from start to target and passes the result to the sound.
 */
#include "app/sound/aisac_controller.h"

#include "app/sound/cri_sound_manager.h"

namespace App::Sound {

REGISTER(AisacController);

void AisacController::Setup(Data::RowId seHandle, const std::string& controlName) {
    // Tested before PlaySe runs, so a repeated call does not start the sound a second time.
    if (!m_IsSetup) Attach(PlaySe(seHandle), controlName);
}

void AisacController::Setup(AudioHandlePtr audioHandle, const std::string& controlName) {
    if (!m_IsSetup) Attach(std::move(audioHandle), controlName);
}

void AisacController::Resetup(Data::RowId seHandle, const std::string& controlName) {
    Attach(m_AudioHandle && m_AudioHandle->isPlaying() ? m_AudioHandle : PlaySe(seHandle), controlName);
}

void AisacController::Attach(AudioHandlePtr audioHandle, const std::string& controlName) {
    m_AudioHandle = std::move(audioHandle);
    m_ControlName = controlName;
    // Must come before ChangeValue, which does nothing while the flag is false.
    m_IsSetup = true;
    ChangeValue(0.0f);
}

void AisacController::Cleanup() {
    if (m_AudioHandle) std::exchange(m_AudioHandle, nullptr)->Stop();
    m_Timer.Reset();
    ClearQueue();
    m_IsSetup = false;
}

void AisacController::ChangeValue(float value) {
    if (!m_IsSetup) return;
    // With all three equal, the blend in OnUpdate gives this value however far the timer has run.
    m_StartAisacValue = m_CurrentAisacValue = m_TargetAisacValue = value;
    m_Timer.Reset();
    ClearQueue();
}

void AisacController::AddValue(float addValue, float maxValue) {
    ChangeValue(std::min(m_CurrentAisacValue + addValue, maxValue));
}

void AisacController::AddChangeValueQueue(float targetValue, float time) {
    if (m_IsSetup) m_AisacQueue.push_back({time, targetValue, false});
}

void AisacController::ChangeValueQueue(float targetValue, float time) {
    m_Timer.Reset();
    AddChangeValueQueue(targetValue, time);
}

void AisacController::AddKeepValueQueue(float time) {
    // The 0.0f is not used as a target: for a hold, BeginNextStep takes the current value instead.
    if (m_IsSetup) m_AisacQueue.push_back({time, 0.0f, true});
}

void AisacController::OnUpdate() {
    if (!m_AudioHandle) return;
    if (m_Timer.IsTimeOut() && !m_AisacQueue.empty()) BeginNextStep();
    m_CurrentAisacValue = Lerp(m_StartAisacValue, m_TargetAisacValue, m_Timer.GetAddTimeRate());
    m_AudioHandle->SetAisacControl(m_ControlName, m_CurrentAisacValue);
    m_Timer.Update();
}

void AisacController::BeginNextStep() {
    const AisacParameter step = m_AisacQueue.front();
    m_AisacQueue.pop_front();
    // A negative time counts as zero. Each step starts from the value reached so far, so ramps
    // join without a jump.
    m_Timer.SetStartTime(std::max(step.time, 0.0f));
    m_StartAisacValue = m_CurrentAisacValue;
    m_TargetAisacValue = step.isKeep ? m_CurrentAisacValue : step.targetValue;
}

}  // namespace App::Sound
