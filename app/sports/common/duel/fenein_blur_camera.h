#pragma once

#include "app/data/timer.h"
#include "app/sports/common/camera/camera_kinds.h"

namespace App::Sports {

/// A follow shot that can blur the screen for a while and zoom along a curve meanwhile. A production starts the
/// blur, calls `UpdateBlur` in each tick that it waits, and ends it. A derived shot sets its base values in
/// `PreSetupParameter` and then calls this one's, which adds the zoom.
class FeneinBlurCamera : public CameraFollowObject {
    REFLECT(FeneinBlurCamera, CameraFollowObject, FIELDS(m_ZoomDistance, m_AnimationCurve, m_StartBlur))

public:
    /// The blur counts real time, so a hit stop or a slow motion does not hold it. A curve with no keys zooms not.
    void StartBlur(float duration, float blurRate, float zoomDistance, Curve animationCurve);
    /// Advances the blur by one tick.
    void UpdateBlur();
    /// Fades the blur out. The zoom goes on at the curve's start.
    void EndBlur();

    /// From 0 at the start to 1 at the end of the blur's time; 0 when it has none.
    float blurRate() const { return m_BlurTimer.GetAddTimeRate(); }

protected:
    void PreSetupParameter() override;

private:
    Timer m_BlurTimer;
    /// Added to the zoom where the curve reaches 1.
    float m_ZoomDistance = 0.0f;
    /// The zoom over the blur's fraction of its time.
    Curve m_AnimationCurve;
    bool m_StartBlur = false;
};

}  // namespace App::Sports
