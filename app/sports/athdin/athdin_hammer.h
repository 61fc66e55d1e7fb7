#pragma once

#include "app/general/message_sender.h"
#include "engine/physics/contact.h"
#include "framework/sound/audio_handle.h"

namespace Engine {
class Material;
class Renderer;
class Rigidbody;
}  // namespace Engine

namespace Fwk {
class EffectComponent;
class TrailComponent;
}  // namespace Fwk

namespace App::Sports::Athdin {

class AthdinParameter;
class AthdinPlayer;
class AthdinWork;

/// On the flight model: whether it has met the stadium's geometry (the cage) in flight.
class AthdinHammerCollision : public Component, public TriggerListener {
    REFLECT(AthdinHammerCollision, Component, FIELDS(m_IsHit))

public:
    bool IsHit() const { return m_IsHit; }
    void Reset() { m_IsHit = false; }

private:
    void OnTriggerEnter(Ref<Collider> other) override;

    bool m_IsHit = false;
};

/// Swaps the material of a hammer model for the Extra mode's choice.
class AthdinHammerMaterial : public Component {
    REFLECT(AthdinHammerMaterial, Component, FIELDS(m_SkinnedMeshRenderer))

public:
    /// None gives back the model's own.
    void SetMaterial(std::shared_ptr<Material> material);

private:
    void OnCreate() override;

    Ref<Renderer> m_SkinnedMeshRenderer;
    std::shared_ptr<Material> m_DefaultMaterial;
};

/// The hammer let go: it flies a ballistic arc of its own, whose rise and fall run at their own rates, takes one push
/// at the top, and at the ground measures the throw, judges the sector, hops and tumbles to rest.
class AthdinHammer : public Component, public MessageReciever {
    REFLECT(AthdinHammer, Component, FIELDS(m_State, m_IsRising, m_Velocity, m_LocalGravity))

public:
    enum class State { None, Fly, Landing };

    static constexpr float HammerReflectPower = 2;
    /// The height of the resting hammer's middle.
    static constexpr float HammerRadius = 0.015f;
    /// The pitch at which the tumble ends.
    static constexpr float HammerRotate = 183;
    static constexpr std::array<std::string_view, 2> TrailName{"ITEMWHITE", "ITEMBEST"};
    /// The shared streak is cut for a runner, its two lines a body's width apart; behind the ball they run a third as
    /// far apart, close beside it, as wide as the ball's one band was.
    static constexpr float TrailWidthScale = 1.0f / 3;

    void RecieveMessage(MessageData& /*data*/) override {}

    void SetTransform(const Transform& transform);
    void ResetTransform();
    /// Launches along `forward` at `power` units a second, and returns the time of the arc back to its height.
    float SetForward(Vec3 forward, float power, Vec3 add, bool isBestSpin, bool isBestTrow);
    void UpdateForward(Vec3 forward);
    void AddForce(float power);
    void EffectOff();
    void EffectTrailOff();
    void StopEffectLanding();

    /// The horizontal distance from the mark, less the circle's radius, in record units.
    int UpdateDistance() const;

    bool IsFly() const { return m_State == State::Fly; }
    bool IsRising() const { return m_IsRising; }
    State state() const { return m_State; }
    Ref<GameObject> hammerOrigin() const { return m_HammerOrigin; }
    Ref<AthdinHammerCollision> collision() const { return m_Collision; }
    void SetCollision(Ref<AthdinHammerCollision> collision) { m_Collision = collision; }

    Ref<Fwk::EffectComponent> EffectLanding, EffectGrass, EffectShine, EffectBestThrow, EffectAddBestTrail;
    std::array<Ref<Fwk::EffectComponent>, 3> EffectImpact;
    Ref<Fwk::TrailComponent> Trail;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override { m_Pause = false; }

    void FakePhysics(bool turn);
    void UpdateHammer();
    void Touchdown();
    void StartLanding();
    void UpdateLanding();
    bool IsSuccessLanding() const;
    void HitCheckPanels();
    void PlayEffectLanding();
    void PlayEffectAddImpact();
    void PlayEffectAddForce();
    /// The HUD's running distance of a good throw.
    void RecordCountStart();
    void RecordCountUpdate();
    void RecordCountEnd();
    bool IsThrowSuccess() const;

    Ref<AthdinWork> m_Work;
    const AthdinParameter* m_Parameter = nullptr;
    Ref<AthdinPlayer> m_Player;
    bool m_Pause = false;
    Ref<GameObject> m_HammerOrigin;
    Vec3 m_Forward{0, 0, 1};
    Vec3 m_Accelerration{0};
    Vec3 m_Velocity{0};
    Ref<Rigidbody> m_Rigidbody;
    Vec3 m_LocalGravity{0};
    Vec3 m_AddInterpolate{0};
    bool m_IsRising = false;
    float m_LandRotStart = 480;
    float m_LandRotAdd = 360;
    float m_LandRotMax = 720;
    float m_LandRot = 0;
    Vec3 m_LandRotVec{0};
    State m_State = State::None;
    Ref<AthdinHammerCollision> m_Collision;
    Fwk::CRI::AudioHandlePtr m_SEHandleFly;
};

}  // namespace App::Sports::Athdin
