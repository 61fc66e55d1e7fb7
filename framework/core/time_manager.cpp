/*
 * Keeps the time scale across a pause and measures real time between updates. Pausing stores the
 * scale and sets it to zero; SetScale then changes only the stored value, which PauseBreak puts
 * into force.
 */
#include "framework/core/time_manager.h"

#include "engine/platform/screen.h"
#include "engine/render/material.h"

namespace Fwk {

REGISTER(TimeManager);

void TimeManager::Pause() {
    // A second pause would store the zero scale and lose the real one.
    if (m_IsPause || m_DisablePause) {
        return;
    }
    m_PausePushTimeScale = scale();
    Time::SetTimeScale(0.0f);
    m_IsPause = true;
}

void TimeManager::SetScale(float scale) {
    if (isExistInstance() && instance().m_IsPause) {
        instance().m_PausePushTimeScale = scale;
        return;
    }
    Time::SetTimeScale(scale);
}

void TimeManager::PauseBreak() {
    if (m_IsPause) {
        Time::SetTimeScale(m_PausePushTimeScale);
    }
    m_IsPause = false;
}

void TimeManager::ChangeTargetFrameRate(int targetFrameRate) {
    Screen::SetTargetFrameRate(targetFrameRate);
    // Restarts the measurement, so the next update counts only the time from here.
    m_LastRealTime = Time::preciseRealTime();
}

void TimeManager::ChangeGameSpeedOfShader(float speed) {
    ShaderValues::Globals().SetFloat("_Global_GameSpeed", speed);
}

void TimeManager::OnUpdate() {
    const double now = Time::preciseRealTime();
    m_Real = static_cast<float>(now - std::exchange(m_LastRealTime, now));
    m_ServerTime += static_cast<int64_t>(m_Real * 1000.0f);
}

}  // namespace Fwk
