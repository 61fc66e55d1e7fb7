/*
 * Times a screen blur and lets the same timer steer a zoom that is added whenever the shot sets up
 * its parameters.
 */
#include "app/sports/common/duel/fenein_blur_camera.h"

#include "app/general/camera/post_effect.h"

namespace App::Sports {

REGISTER(FeneinBlurCamera);

void FeneinBlurCamera::StartBlur(float duration, float blurRate, float zoomDistance, Curve animationCurve) {
    m_BlurTimer.Reset();
    m_BlurTimer.SetStartTime(duration);
    m_BlurTimer.SetUnscaledDeltaTime(true);
    m_ZoomDistance = zoomDistance;
    m_AnimationCurve = std::move(animationCurve);
    PostEffectOrganizer::instance().PlayBlur(blurRate, BlurControl::UpdateTimeMode::Unscaled);
    m_StartBlur = true;
}

void FeneinBlurCamera::UpdateBlur() {
    m_BlurTimer.Update();
}

void FeneinBlurCamera::EndBlur() {
    m_BlurTimer.Reset();
    PostEffectOrganizer::instance().StopBlur();
}

void FeneinBlurCamera::PreSetupParameter() {
    if (!m_StartBlur || m_AnimationCurve.keys.empty()) return;
    // Adds to the base value, which must be set afresh before each call or the offsets pile up. A
    // zoom distance of 2 at a curve value of 0.5 adds 1.
    m_BaseZoomDistance += m_AnimationCurve.Evaluate(m_BlurTimer.GetAddTimeRate()) * m_ZoomDistance;
}

}  // namespace App::Sports
