#pragma once

#include "app/data/timer.h"
#include "app/sports/shotrn/shotrn_constants.h"
#include "app/sports/shotrn/shotrn_parameter.h"
#include "engine/canvas/sprite.h"
#include "framework/core/state_machine.h"

namespace Engine {
class Renderer;
}

namespace App::Sports::Shotrn {

class ShotrnEffectOrganizer;
class ShotrnTrailHandle;

/// One clay's shot: the random roll, then what the launcher works out. A value, copied into each launch.
struct ShotrnClayShotParameter {
    /// Multiplies the flight's time.
    float speed = 0;
    float verticalAngle = 0;
    float horizontalAngle = 0;
    /// From the launch point to the landing point, in world units.
    float distance = 0;
    /// From the launch point to the landing point.
    Vec3 direction{0};
    float curve = 0;
    float gravityScale = 0;
    float noticeRenderTime = 0;
    float v0 = 0;
    /// The flight's length in its own time.
    float endTime = 0;
    Curve curveChangeRateAnimationCurve;
    Curve accelerationAnimationCurve;
};

/// The clays' icon, "ScriptableObjects/ShotrnClayIconSetting".
class ShotrnClayIconSetting : public Component {
    REFLECT(ShotrnClayIconSetting, Component, FIELDS(m_Sprite))

public:
    static constexpr const char* PATH = "ScriptableObjects/ShotrnClayIconSetting";

    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }

private:
    std::shared_ptr<Sprite> m_Sprite;
};

/// Anything the shooter can hit: a clay, a flying robot or the UFO. Targets are made once for a match and reused.
class ShotrnTargetBase : public Component {
    REFLECT(ShotrnTargetBase, Component,
            FIELDS(m_HitRadius, m_EnableHit, m_IsActivate, m_Score, m_TargetType, m_FlyTime, m_IsMarkable, m_IsMarked))

public:
    void Initialize(Ref<ShotrnEffectOrganizer> effectOrganizer, int score, TargetType targetType, float hitRadius);
    void SetupMeshRenderer();
    /// Shown and hittable.
    void Activate();
    void DeActivate();
    /// Unseen and unhittable, though its object stays on.
    void Hide();

    virtual void Release() {}
    virtual void OnInitialize() {}
    virtual void SetIdle() {}
    virtual void SetWait() {}
    virtual void Hit() {}
    virtual EfficacyType GetEfficacyType() const { return EfficacyType::None; }
    virtual bool isIdle() const { return false; }
    virtual bool isFly() const { return false; }
    virtual bool isDebug() const { return false; }

    float hitRadius() const { return m_HitRadius; }
    bool isActivate() const { return m_IsActivate; }
    bool enableHit() const { return m_EnableHit; }
    int score() const { return m_Score; }
    TargetType targetType() const { return m_TargetType; }
    float flyTime() const { return m_FlyTime; }
    bool isMarkable() const { return m_IsMarkable; }
    bool isMarked() const { return m_IsMarked; }
    void SetMarked(bool marked) { m_IsMarked = marked; }
    /// Called as the presentation of a hit ends.
    void SetOnHitEffectEnd(Callback<Ref<ShotrnTargetBase>> onEnd) { m_OnHitEffectEnd = std::move(onEnd); }

    /// Whether flights advance; one switch for every target.
    static bool enableMove() { return s_EnableMove; }
    static void SetEnableMove(bool enable) { s_EnableMove = enable; }

protected:
    void OnCreate() override { m_IsActivate = false; }
    void OnDestroy() override { m_OnHitEffectEnd = {}; }

    float m_HitRadius = 1.3f;
    bool m_EnableHit = false;
    bool m_IsActivate = false;
    int m_Score = 0;
    TargetType m_TargetType = TargetType::None;
    std::vector<Ref<Renderer>> m_MeshRendererArray;
    Ref<ShotrnEffectOrganizer> m_EffectOrganizer;
    Callback<Ref<ShotrnTargetBase>> m_OnHitEffectEnd;
    float m_FlyTime = 0;
    bool m_IsMarkable = false;
    bool m_IsMarked = false;

private:
    static bool s_EnableMove;
};

/// A clay, or a flying robot in its place: idle, waiting for its launch, flying, broken or lost, and idle again.
class ShotrnClay : public ShotrnTargetBase {
    REFLECT(ShotrnClay, ShotrnTargetBase, FIELDS(m_ShootTimeStamp, m_Time, m_StateName))

public:
    enum class State { DeInitialize, Idle, ShootWait, Fly, Hit, Lost, Debug };

    /// Only while waiting: flies from `initialPosition`; false otherwise.
    bool Shoot(const ShotrnClayShotParameter& shotParameter, Vec3 initialPosition, float baseHorizontalAngle,
               float offsetTime);
    void Hit() override;
    void SetWait() override;
    /// Only a waiting clay goes back; one in flight flies on.
    void SetIdle() override;
    void OnInitialize() override { m_StateMachine.ChangeState(State::Idle); }
    void Release() override { m_OnLost = {}; }
    void AddScale(float scale);
    void ResetScale();
    void SetDebug() { m_StateMachine.ChangeState(State::Debug); }
    void SetShootTimeStamp(int stamp) { m_ShootTimeStamp = stamp; }
    void SetupParameter(const ShotrnTrailParameter& trailParameter) { m_TrailParameter = trailParameter; }
    void SetOnLost(Callback<Ref<ShotrnClay>> onLost) { m_OnLost = std::move(onLost); }

    bool isIdle() const override { return Is(State::Idle) || Is(State::Debug); }
    bool isFly() const override { return Is(State::Fly) || Is(State::Debug); }
    bool isDebug() const override { return Is(State::Debug); }
    bool isHit() const { return Is(State::Hit); }
    int shootTimeStamp() const { return m_ShootTimeStamp; }
    const ShotrnClayShotParameter& shotParameter() const { return m_ShotParameter; }
    /// The point where the clay will land.
    Vec3 landingPoint() const { return m_ShotPos + m_ShotParameter.direction * m_ShotParameter.distance; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool Is(State state) const { return m_StateMachine.currentState() == state; }
    void Switch();

    void StateDeInitializeEnter() { Switch(); }
    void StateIdleEnter();
    void StateShootWaitEnter() { Switch(); }
    void StateFlyEnter();
    void StateFlyUpdate();
    void StateFlyExit();
    void StateHitEnter();
    void StateHitUpdate();
    void StateHitExit() { m_OnHitEffectEnd(this); }
    void StateLostEnter();
    void StateDebugEnter() { Activate(); }

    Fwk::StateMachine<State> m_StateMachine;
    Callback<Ref<ShotrnClay>> m_OnLost;
    int m_ShootTimeStamp = 0;
    float m_Time = 0;
    float m_BaseHorizontalAngle = 0;
    float m_OffsetTime = 0;
    bool m_ColliderGuard = false;
    Vec3 m_OriginScale{1};
    Vec3 m_ShotPos{0};
    ShotrnClayShotParameter m_ShotParameter;
    Timer m_HitTimingTimer;
    Ref<ShotrnTrailHandle> m_TrailHandle;
    ShotrnTrailParameter m_TrailParameter;
    std::string m_StateName;
};

}  // namespace App::Sports::Shotrn
