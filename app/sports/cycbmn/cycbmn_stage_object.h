#pragma once

#include "app/sports/cycbmn/cycbmn_parameter.h"
#include "app/sports/cycbmn/cycbmn_position_parameter.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace Engine {
class ClipPlayer;
}

namespace App::Sports::Cycbmn {

class CycbmnWork;

/// A placed object of the course: where it stands and how it moves, from its record. A reset at each intro puts it
/// back and shows it again.
class CycbmnStageObject : public Component {
    REFLECT(CycbmnStageObject, Component,
            FIELDS(moveRatio, m_IsOverride, m_ObjectType, m_DefaultPosition, m_StartPosition, m_EndPosition,
                   m_MoveSpeed, m_DefaultMoveRatio, m_Angle, m_Velocity, m_AntiGravity, m_IsInitialized))

public:
    void Initialize(const CycbmnPositionParameter::Output& record);
    virtual void ResetMoveParameter();
    void Release() { OnRelease(); }
    bool IsJumpRamp() const { return IsJumpRampType(m_ObjectType); }
    static bool IsJumpRampType(ObjectType type);
    bool isEditMode() const;

    ObjectType objectType() const { return m_ObjectType; }
    bool isOverride() const { return m_IsOverride; }
    Vec3 defaultPosition() const { return m_DefaultPosition; }
    Quat defaultRotation() const { return m_DefaultRotation; }
    Vec3 startPosition() const { return m_StartPosition; }
    float angle() const { return m_Angle; }
    float velocity() const { return m_Velocity; }
    float antiGravity() const { return m_AntiGravity; }
    virtual Vec3 GetEndPosition() const { return m_EndPosition; }
    virtual float GetMoveSpeed() const { return m_MoveSpeed; }
    virtual float GetDefaultMoveRatio() const { return m_DefaultMoveRatio; }

    /// Between the start and the end of a movement, for a robot.
    float moveRatio = 0;

protected:
    /// Each frame once the object is set up.
    virtual void OnStageUpdate() {}
    virtual void OnInitialize() {}
    virtual void OnRelease() {}
    const CycbmnParameter& parameter() const;

    Ref<CycbmnWork> m_Work;
    Ref<Transform> m_Transform;

private:
    void OnUpdate() final;
    void OnInitializeForUnserialized();

    bool m_IsOverride = false;
    ObjectType m_ObjectType = ObjectType::Ring;
    Vec3 m_DefaultPosition{0};
    Quat m_DefaultRotation = QUAT_IDENTITY;
    Vec3 m_StartPosition{0};
    Vec3 m_EndPosition{0};
    float m_MoveSpeed = 1;
    float m_DefaultMoveRatio = 1;
    float m_Angle = 0;
    float m_Velocity = 0;
    float m_AntiGravity = 0;
    bool m_IsInitialized = false;
};

/// The jump values of a ramp or spot: its own when it overrides them, else the tuning's.
template <class Owner>
class CycbmnOwnedJumpPoint : public CycbmnParameter::JumpPoint {
public:
    void Bind(const Owner* owner, const CycbmnParameter::JumpPoint* fallback) {
        m_Ref = owner;
        m_JumpParameter = fallback;
    }
    float GetJumpElevationAngle() const override {
        return Own() ? m_Ref->angle() : m_JumpParameter ? m_JumpParameter->GetJumpElevationAngle() : 0.0f;
    }
    float GetJumpForce() const override {
        return Own() ? m_Ref->velocity() : m_JumpParameter ? m_JumpParameter->GetJumpForce() : 0.0f;
    }
    float GetAntiGravity() const override {
        return Own() ? m_Ref->antiGravity() : m_JumpParameter ? m_JumpParameter->GetAntiGravity() : 0.0f;
    }

private:
    bool Own() const { return m_Ref && m_Ref->isOverride(); }

    const Owner* m_Ref = nullptr;
    const CycbmnParameter::JumpPoint* m_JumpParameter = nullptr;
};

/// A placed ramp: a solid on the "JumpRamp" layer whose trigger is its jump point.
class CycbmnJumpRamp : public CycbmnStageObject {
    REFLECT(CycbmnJumpRamp, CycbmnStageObject)

public:
    const CycbmnParameter::JumpPoint& JumpPoint() const { return m_JumpPoint; }

private:
    void OnInitialize() override;

    const CycbmnParameter::JumpPoint* BaseJumpPoint = nullptr;
    CycbmnOwnedJumpPoint<CycbmnJumpRamp> m_JumpPoint;
};

/// A fixed jump of the stadium, set red, blue or off by the placement.
class CycbmnJumpSpot : public Component {
    REFLECT(CycbmnJumpSpot, Component, FIELDS(m_IsOverride, m_JumpType, m_Angle, m_Velocity, m_AntiGravity))

public:
    void Initialize(int spotId, const CycbmnPositionParameter::OutputJumpSpot& record, Ref<CycbmnWork> work);
    void UpdateStatus();
    /// Shows the children named "_red" for a red spot and those named "_blue" for a blue one.
    static void SwitchJumpDecal(Ref<Transform> root, JumpPointType type);

    const CycbmnParameter::JumpPoint& JumpPoint() const { return m_JumpPoint; }
    JumpPointType jumpType() const { return m_JumpType; }
    int spotId() const { return m_SpotId; }
    bool isOverride() const { return m_IsOverride; }
    float angle() const { return m_Angle; }
    float velocity() const { return m_Velocity; }
    float antiGravity() const { return m_AntiGravity; }
    /// The spot's own jump values, which it answers instead of the tuning's while it overrides them.
    void SetIsOverride(bool isOverride) { m_IsOverride = isOverride; }
    void SetAngle(float angle) { m_Angle = angle; }
    void SetVelocity(float velocity) { m_Velocity = velocity; }
    void SetAntiGravity(float antiGravity) { m_AntiGravity = antiGravity; }

private:
    void SetupRed();
    void SetupBlue();
    void SetupDisable();

    const CycbmnParameter::JumpPoint* BaseJumpPoint = nullptr;
    int m_SpotId = 0;
    Ref<CycbmnWork> m_Work;
    bool m_IsOverride = false;
    JumpPointType m_JumpType = JumpPointType::None;
    float m_Angle = 0;
    float m_Velocity = 0;
    float m_AntiGravity = 0;
    CycbmnOwnedJumpPoint<CycbmnJumpSpot> m_JumpPoint;
};

/// A mud patch, its footprint scaled by the tuning. Its object is tagged as mud.
class CycbmnMud : public CycbmnStageObject {
    REFLECT(CycbmnMud, CycbmnStageObject)

public:
    void ResetMoveParameter() override;
    /// Whether the bounds of any collider of a live object that a patch has tagged as mud, on the race's course or on
    /// any other laid out, enabled or not, meet `region`. Asked by every computer rider on most ticks.
    static bool AnyTaggedColliderMeets(const Bounds& region);

private:
    void OnInitialize() override;
    void ApplyScale();
};

/// A ring; all of them turn together by the work's shared rotation. One that stands between the camera and the rider,
/// or close before the camera, fades so that the rider stays in sight.
class CycbmnRing : public CycbmnStageObject {
    REFLECT(CycbmnRing, CycbmnStageObject, FIELDS(m_Opacity))

public:
    void ResetMoveParameter() override;
    float opacity() const { return m_Opacity; }

private:
    void OnStageUpdate() override;
    void OnInitialize() override;
    /// 1 clear of the camera's view of the rider, down to a ghost of the ring in front of him.
    float OpacityBeforeCamera() const;
    void ApplyOpacity(float opacity);

    std::vector<Ref<Renderer>> m_Renderers;
    Ref<Collider> m_Collider;
    float m_Opacity = 1;
};

/// The start lamps over the gate.
class CycbmnSignal : public Component {
    REFLECT(CycbmnSignal, Component, FIELDS(m_Signals))

public:
    void ResetSignals();
    void SetSignal(int index);
    int Count() const { return static_cast<int>(m_Signals.size()); }

private:
    std::vector<Ref<GameObject>> m_Signals;
};

/// The start gate, which drops when the race starts.
class CycbmnStartBoard : public Component {
    REFLECT(CycbmnStartBoard, Component)

public:
    void Play();
    void Stop();

private:
    void OnCreate() override;

    Ref<ClipPlayer> anim;
};

}  // namespace App::Sports::Cycbmn
