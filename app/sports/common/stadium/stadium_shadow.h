#pragma once

#include "engine/physics/contact.h"
#include "framework/core/singleton.h"

namespace Engine {
class Animator;
class Light;
class MeshRenderer;
}  // namespace Engine

namespace App::Sports {

class CharacterShadow;

/// A trigger volume that lies in the shade.
class StadiumShadowCollision : public Component, public TriggerListener {
    REFLECT(StadiumShadowCollision, Component)

public:
    Callback<Ref<Collider>> onEnter, onExit, onStay;

private:
    void OnTriggerEnter(Ref<Collider> other) override { onEnter(other); }
    void OnTriggerExit(Ref<Collider> other) override { onExit(other); }
    void OnTriggerStay(Ref<Collider> other) override { onStay(other); }
};

/// Dims the picture, and gives the user's athlete a blob shadow, while that athlete is in the shade.
class StadiumShadowCollisionOrganizer : public Fwk::SingletonBehaviour<StadiumShadowCollisionOrganizer> {
    REFLECT(StadiumShadowCollisionOrganizer, Component,
            FIELDS(m_Collisions, m_ReflectionProbe, m_Gamma, m_Shadow, m_Intensity))

public:
    /// Back into the sun, at once.
    void SetExitParam();

    void OnEnterGamma() { m_Gamma.Start(m_Gamma.max); }
    void OnEnterShadow() { m_Shadow.Start(m_Shadow.max); }
    void OnEnterIntensity() { m_Intensity.Start(m_Intensity.min); }
    void OnExitGamma() { m_Gamma.Start(m_Gamma.min); }
    void OnExitShadow() { m_Shadow.Start(m_Shadow.min); }
    void OnExitIntensity() { m_Intensity.Start(m_Intensity.max); }

private:
    /// A value that glides between two ends.
    struct Transition {
        REFLECT_RECORD(FIELDS(interpolationTime, min, max))

        void Start(float target);
        void Jump(float value);
        /// False when the value is at rest.
        bool Step(float seconds);

        float interpolationTime = 0.5f;
        float min = 0, max = 1;
        bool isRunning = false;
        float elapsed = 0, start = 0, end = 0, now = 0;
    };

    void OnCreate() override;
    void OnCreateSingleton() override;
    void OnDestroySingleton() override { SetExitParam(); }
    void OnUpdate() override;

    /// Also notes the shadow of the user's athlete.
    bool IsUser(const Collider& collider);
    void ApplyShadow() const;
    void ApplyIntensity() const;

    std::vector<Ref<StadiumShadowCollision>> m_Collisions;
    /// The light that the surroundings throw back, which fades in the shade; optional.
    Ref<Light> m_ReflectionProbe;
    Ref<CharacterShadow> m_CharacterShadow;
    /// How many volumes hold the user's athlete, and held it a tick ago.
    int m_StayCount = 0, m_StayCountOld = 0;
    Transition m_Gamma{.interpolationTime = 0.3f};
    Transition m_Shadow, m_Intensity;
};

/// Raises the "_AntiShadowON" value of the meshes below it while the main camera is not being animated.
class StadiumShadowShaderOrganizer : public Component {
    REFLECT(StadiumShadowShaderOrganizer, Component)

public:
    void SetAntiShadow(bool isOn);
    /// On every renderer of an object and below it.
    static void ChangeShaderAntiShadowFlag(const GameObject& targetObject, float value);

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool isCameraAnimated() const;

    Ref<Animator> m_MainCameraAnimator;
    bool m_EnabledOld = false;
    std::vector<Ref<MeshRenderer>> m_MeshRenderes;
};

}  // namespace App::Sports
