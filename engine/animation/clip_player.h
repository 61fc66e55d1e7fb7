#pragma once

#include "engine/animation/animation_player.h"

namespace Engine {

/// Plays one clip on a prop. A clip that does not loop stops on its last pose.
class ClipPlayer : public AnimationPlayer {
    REFLECT(ClipPlayer, AnimationPlayer, FIELDS(m_Clip, m_PlayOnEnable))

public:
    const std::shared_ptr<AnimationClip>& clip() const { return m_Clip; }
    /// Stops, too.
    void SetClip(std::shared_ptr<AnimationClip> clip);

    /// From `time()`, which is 0 once stopped; a playing clip just goes on.
    void Play() { m_IsPlaying = m_Clip != nullptr; }
    /// Rewinds, and leaves the pose as it is.
    void Stop();
    bool isPlaying() const { return m_IsPlaying; }
    float time() const { return float(m_Seconds); }
    void SetTime(float seconds) { m_Seconds = seconds; }
    /// Writes the pose at `time()`, playing or not.
    void Sample();

    void Advance(float seconds) override;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Pose(double seconds);

    std::shared_ptr<AnimationClip> m_Clip;
    bool m_PlayOnEnable = true;
    bool m_IsPlaying = false;
    double m_Seconds = 0;
    AnimatedValues m_Values;
    std::optional<AnimatedValues::Binding> m_Binding;
};

}  // namespace Engine
