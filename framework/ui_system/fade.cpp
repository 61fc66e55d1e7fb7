/*
 * Moves a clock between 0 and the fade time and shows their ratio as the image's alpha. `Start`
 * sets the clock, and `OnUpdate` runs it and calls back at the end.
 */
#include "framework/ui_system/fade.h"

#include "engine/canvas/image.h"
#include "framework/core/time_manager.h"

namespace Fwk {

REGISTER(Fade);

bool Fade::IsIn() const {
    return m_Image->color().a <= 0;
}

bool Fade::IsOut() const {
    return m_Image->color().a >= 1;
}

bool Fade::isRaycastTarget() const {
    return m_Image->raycastTarget();
}

void Fade::SetIsRaycastTarget(bool catchesTouches) {
    m_Image->SetRaycastTarget(catchesTouches);
}

void Fade::Start(float fadeTime, Callback<> onFinish, float sign) {
    m_FadeTime = std::max(fadeTime, 0.0f);
    m_FinishAction = std::move(onFinish);
    m_Sign = sign;
    m_CurrentTime = sign > 0 ? 0 : m_FadeTime;
    m_IsPlaying = true;
    if (m_FadeTime == 0) SetAlpha(endAlpha());
}

void Fade::OnUpdate() {
    if (!m_IsPlaying) return;
    m_CurrentTime = Clamp(m_CurrentTime + TimeManager::real() * m_Sign, 0, m_FadeTime);
    const float alpha = m_FadeTime > 0 ? m_CurrentTime / m_FadeTime : endAlpha();
    SetAlpha(alpha);
    // An exact comparison works because the clock is clamped: it ends on 0 or on `m_FadeTime`,
    // giving exactly 0 or 1.
    if (alpha != endAlpha()) return;
    // Cleared before the callback, so that a fade started inside it keeps playing.
    m_IsPlaying = false;
    m_FinishAction();
}

void Fade::SetAlpha(float alpha) {
    m_Image->SetColor(m_FadeColor.WithAlpha(Clamp01(alpha)));
    m_Image->SetEnabled(alpha > 0);
}

}  // namespace Fwk
