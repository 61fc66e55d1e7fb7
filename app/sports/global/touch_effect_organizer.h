#pragma once

#include "app/data/timer.h"
#include "framework/core/singleton.h"

namespace Engine {
class Camera;
}

namespace Fwk {
class EffectComponent;
}

namespace App {

/// Plays a sparkle wherever a finger lifts, and a streak along a flick, in front of the camera on its own object.
class TouchEffectOrganizer : public Fwk::SingletonBehaviour<TouchEffectOrganizer> {
    REFLECT(TouchEffectOrganizer, Component, FIELDS(m_IsEnable, m_IsReady))

public:
    /// While off, nothing new shows and streaks stand still.
    bool isEnable() const { return m_IsEnable; }
    void SetIsEnable(bool isEnable) { m_IsEnable = isEnable; }

private:
    static constexpr int m_TouchEffectMax = 4;
    static constexpr int m_FlickEffectMax = 3;
    /// A streak's travel, in real seconds and world units.
    static constexpr float m_FlickEffectTimerMax = 0.3f;
    static constexpr float m_FlickEffectLength = 2.0f;

    struct Streak {
        Ref<Fwk::EffectComponent> effect;
        Timer timer;
        Vec3 start{0};
        Vec3 end{0};
    };

    void OnCreateSingleton() override;
    void OnStart() override { StartTask(Setup()); }
    void OnUpdate() override;
    Task Setup();
    Vec3 ToWorld(Vec2 screenPosition) const;
    void PlayStreak(Vec3 from, Vec3 release);
    static void MoveStreak(Streak& streak);

    Ref<Camera> m_Camera;
    bool m_IsEnable = true;
    bool m_IsReady = false;
    std::array<Ref<Fwk::EffectComponent>, m_TouchEffectMax> m_TouchEffect;
    int m_CurrentTouchEffectIndex = 0;
    std::array<Streak, m_FlickEffectMax> m_FlickEffect;
    int m_CurrentFlickEffectIndex = 0;
};

}  // namespace App
