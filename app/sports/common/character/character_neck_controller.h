#pragma once

#include "framework/prelude.h"

namespace App::Sports {

/// Turns a head toward a point, on top of its animation.
class CharacterNeckController : public Trackable {
public:
    static constexpr float m_DefaultLimitDegreeX = 70.0f;
    static constexpr float m_DefaultLimitDegreeZ = 45.0f;

    /// With `isZUp` the bone faces -y and has z up; otherwise it faces z and has y up.
    virtual void Initialize(Ref<GameObject> head, bool isZUp);
    /// Turns the head; call it after animation.
    virtual void LateUpdate();
    virtual void ResetParameter();
    /// Enabling resets the parameters, so set the target and the limits afterwards.
    virtual void SetEnable(bool enable);
    virtual bool IsEnable() const { return m_IsEnable; }
    virtual void SetTargetPosition(Vec3 targetPosition, float speed);
    virtual void SetForward(float speed);
    virtual void SetNearRangeDistance(float distance) { m_NearRangeCheckDistance = distance; }
    virtual void SetLimitDegreeX(float degreeX) { m_LimitDegreeX = degreeX; }
    virtual void SetLimitDegreeZ(float degreeZ) { m_LimitDegreeZ = degreeZ; }
    virtual void DebugUpdateNeckController();

    bool isLock() const { return m_IsLock; }
    void SetIsLock(bool isLock) { m_IsLock = isLock; }
    Ref<GameObject> head() const { return m_Head; }

private:
    Quat GoalTurn(const Transform& head) const;

    bool m_IsLock = false;
    Ref<GameObject> m_Head;
    bool m_IsDebugNeckMoving = false;
    Vec3 m_DebugNeckTarget{0};
    float m_DebugNeckSpeed = 0.0f;
    bool m_IsDebugZUp = false;
    bool m_IsZUp = true;
    Quat m_LocalRotation = QUAT_IDENTITY;
    bool m_IsEnable = false;
    bool m_IsForward = true;
    Vec3 m_TargetPosition{0};
    float m_Speed = 0.0f;
    float m_LimitDegreeX = m_DefaultLimitDegreeX;
    float m_LimitDegreeZ = m_DefaultLimitDegreeZ;
    float m_NearRangeCheckDistance = 0.1f;
};

/// Takes the controller's place when the graphics settings forbid head turning.
class EmptyCharacterNeckController final : public CharacterNeckController {
public:
    void Initialize(Ref<GameObject>, bool) override {}
    void LateUpdate() override {}
    void ResetParameter() override {}
    void SetEnable(bool) override {}
    bool IsEnable() const override { return false; }
    void SetTargetPosition(Vec3, float) override {}
    void SetForward(float) override {}
    void SetNearRangeDistance(float) override {}
    void SetLimitDegreeX(float) override {}
    void SetLimitDegreeZ(float) override {}
    void DebugUpdateNeckController() override {}
};

}  // namespace App::Sports
