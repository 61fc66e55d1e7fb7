#pragma once

#include "app/data/master_data_base.h"
#include "app/data/timer.h"
#include "framework/sound/audio_handle.h"

namespace App::Sound {

/// Drives one named control of one sound (a crowd's "crowd_x", say) through a queue of ramps and holds, in scaled time.
/// Value operations do nothing until it is set up. The sound stops with the controller.
class AisacController : public Component {
    REFLECT(AisacController, Component,
            FIELDS(m_StartAisacValue, m_CurrentAisacValue, m_TargetAisacValue, m_ControlName))

public:
    struct AisacParameter {
        float time = 0.0f;
        float targetValue = 0.0f;
        bool isKeep = false;
    };

    /// Plays an effect, or takes a running sound, with the control at 0. Ignored while already set up.
    void Setup(Data::RowId seHandle, const std::string& controlName);
    void Setup(AudioHandlePtr audioHandle, const std::string& controlName);
    /// Moves on to another control of the same sound.
    void Setup(const std::string& controlName) { m_ControlName = controlName; }
    /// Sets the control back to 0, and plays the effect again if it has ended.
    void Resetup(Data::RowId seHandle, const std::string& controlName);
    void Cleanup();

    /// Jumps to the value, and drops every step.
    void ChangeValue(float value);
    void AddValue(float addValue, float maxValue = 10.0f);
    /// Queues a ramp. One of no length leaves the value where it is.
    void AddChangeValueQueue(float targetValue, float time);
    /// Ends the running step where it stands, and queues a ramp behind any steps that are waiting.
    void ChangeValueQueue(float targetValue, float time);
    void AddKeepValueQueue(float time);
    void ClearQueue() { m_AisacQueue.clear(); }

    float startAisacValue() const { return m_StartAisacValue; }
    void SetStartAisacValue(float value) { m_StartAisacValue = value; }
    float currentAisacValue() const { return m_CurrentAisacValue; }
    void SetCurrentAisacValue(float value) { m_CurrentAisacValue = value; }
    float targetAisacValue() const { return m_TargetAisacValue; }
    void SetTargetAisacValue(float value) { m_TargetAisacValue = value; }
    bool isSetup() const { return m_IsSetup; }

private:
    void OnUpdate() override;
    void OnDestroy() override { Cleanup(); }
    void Attach(AudioHandlePtr audioHandle, const std::string& controlName);
    void BeginNextStep();

    float m_StartAisacValue = 0.0f;
    float m_CurrentAisacValue = 0.0f;
    float m_TargetAisacValue = 0.0f;
    std::deque<AisacParameter> m_AisacQueue;
    std::string m_ControlName;
    AudioHandlePtr m_AudioHandle;
    Timer m_Timer;
    bool m_IsSetup = false;
};

}  // namespace App::Sound

namespace App {
using Sound::AisacController;
}
