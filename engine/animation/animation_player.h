#pragma once

#include "engine/animation/animated_values.h"

namespace Engine {

/// A component that the tick's animation step advances while it is enabled.
class AnimationPlayer : public Component {
    REFLECT(AnimationPlayer, Component, FIELDS(m_Speed, m_UseUnscaledTime))

public:
    /// Moves time on, writes the pose and fires the events passed. `Advance(0)` only poses. It may be called many
    /// times a tick, and on a disabled player.
    virtual void Advance(float seconds) = 0;

    /// A factor on all of its time.
    float speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    bool useUnscaledTime() const { return m_UseUnscaledTime; }
    void SetUseUnscaledTime(bool use) { m_UseUnscaledTime = use; }

protected:
    void OnEnable() override;
    void Fire(const std::vector<AnimationEvent>& events);

private:
    static void StepAll();

    static const TickHook s_Hook;
    float m_Speed = 1.0f;
    bool m_UseUnscaledTime = false;
    bool m_IsListed = false;
};

}  // namespace Engine
