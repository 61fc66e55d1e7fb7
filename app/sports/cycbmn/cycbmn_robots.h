#pragma once

#include "app/data/timer.h"
#include "app/sports/cycbmn/cycbmn_stage_object.h"
#include "engine/physics/contact.h"
#include "framework/animation/animator_simple.h"
#include "framework/core/state_machine.h"

namespace Engine {
class CapsuleCollider;
}

namespace App::Sports::Cycbmn {

/// What both robots share: the way out and back from their placement, and the capsule a rider runs into. A rider's
/// touch switches the robot off until the next intro.
class CycbmnRobot : public CycbmnStageObject, public TriggerListener {
    REFLECT(CycbmnRobot, CycbmnStageObject)

public:
    enum class State { Idle, Move, Turn, Explode };

    Vec3 GetEndPosition() const override {
        return isOverride() ? CycbmnStageObject::GetEndPosition() : tuning().baseEndPosition;
    }
    float GetMoveSpeed() const override {
        return isOverride() ? CycbmnStageObject::GetMoveSpeed() : tuning().baseMoveSpeed;
    }
    float GetDefaultMoveRatio() const override {
        return isOverride() ? CycbmnStageObject::GetDefaultMoveRatio() : tuning().baseDefaultMoveRatio;
    }
    State state() const { return m_State.currentState(); }

protected:
    virtual const CycbmnParameter::Robot& tuning() const = 0;
    /// The place on the way at a ratio from 0 (out) through 1 (the end) to 2 (back).
    Vec3 PositionAt(float ratio) const;
    float PathLength() const { return Length(GetEndPosition() - startPosition()); }
    void ApplyCollider();
    void DebugView() const;

    Fwk::StateMachine<State> m_State;
    Ref<CapsuleCollider> m_Collider;

private:
    void OnTriggerEnter(Ref<Collider> other) override;
};

/// The walking robot: it patrols to its end, turns, and comes back.
class CycbmnTrundlor : public CycbmnRobot {
    REFLECT(CycbmnTrundlor, CycbmnRobot, FIELDS(m_IsForward))

public:
    static constexpr std::string_view ANIMATION_JOG_LOOP = "gvk_rugrun_jgb_00_00_loop";
    static constexpr std::string_view ANIMATION_WAIT_LOOP = "gvk_rugrun_khn_00_00_loop";

    void ResetMoveParameter() override;

private:
    const CycbmnParameter::Robot& tuning() const override { return parameter().trundlor; }
    void OnInitialize() override;
    void OnStageUpdate() override;
    void UpdateTurn(bool force);
    void StateIdleEnter();
    void StateMoveEnter();
    void StateMoveUpdate();
    void StateTurnEnter();
    void StateTurnUpdate();

    Fwk::AnimatorSimple m_Animator;
    bool m_IsForward = true;
    Timer m_RotateTimer;
    bool m_TurnStarted = false;
    Quat m_InitialRotation = QUAT_IDENTITY;
};

/// The flying robot: it glides out and back along its way without turning.
class CycbmnFlitvane : public CycbmnRobot {
    REFLECT(CycbmnFlitvane, CycbmnRobot)

private:
    const CycbmnParameter::Robot& tuning() const override { return parameter().flitvane; }
    void OnInitialize() override;
    void OnStageUpdate() override;
    void StateMoveUpdate();
};

}  // namespace App::Sports::Cycbmn
