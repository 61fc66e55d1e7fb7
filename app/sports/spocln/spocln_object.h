#pragma once

#include "app/data/timer.h"
#include "app/sports/spocln/spocln_constants.h"
#include "app/sports/spocln/spocln_rules.h"
#include "engine/physics/contact.h"

namespace Engine {
class BoxCollider;
class CapsuleCollider;
class TextMesh;
class Renderer;
}  // namespace Engine

namespace App::Sports::Spocln {

class SpoclnParameter;
class SpoclnWork;

/// How a wall object moves along its rail.
enum class MoveType { None, Line, Circle };

/// The fading of the holds that come and go, in seconds.
struct OpacityParameter {
    REFLECT_RECORD(FIELDS(isShowStart, inOutAnimationTime, showTimer, hideTimer))

    bool isShowStart = false;
    float inOutAnimationTime = 0;
    float showTimer = 0;
    float hideTimer = 0;
};

/// One wall object of a layout file. `position` is (height, across); `rotation` turns it by (0, x, y) degrees;
/// `endPosition` is a straight rail's far end (up, across) or a circle's two radii; `objectType` is a number of
/// `SpoclnConstants::ObjectType`.
struct SpoclnPositionOutput {
    REFLECT_RECORD(FIELDS(position, rotation, objectType, moveType, endPosition, moveSpeed, defaultMoveRatio, isStart,
                          opacityParameter))

    Vec2 position{0};
    Vec2 rotation{0};
    int objectType = 0;
    MoveType moveType = MoveType::None;
    Vec2 endPosition{0};
    float moveSpeed = 0;
    float defaultMoveRatio = 0;
    bool isStart = false;
    OpacityParameter opacityParameter;
};

/// A thing on the wall, put there by the layout loader: it stands at its resting point, runs along its rail, shows
/// the rail, fades in and out if it is a fading hold, and hears the race's messages.
class SpoclnObjectBase : public Component, public MessageReciever {
    REFLECT(SpoclnObjectBase, Component,
            FIELDS(m_IsForceRailNoDisp, m_ObjectType, m_IsStart, m_MoveType, m_MoveRatio, m_OpacityRate))

public:
    /// Once, on a new object; `work` is empty in the result scene.
    void Initialize(const SpoclnPositionOutput& parameter, Ref<SpoclnWork> work);
    void RecieveMessage(MessageData& data) override;
    void Release() { OnRelease(); }

    /// Held: it fades up to full sight over 0.3 s and stays so until it is let go.
    void HoldStart();
    void HoldEnd();
    bool IsObjectAdjustSmall() const;
    bool isEditMode() const;

    ObjectType objectType() const { return m_ObjectType; }
    bool isStart() const { return m_IsStart; }
    Vec3 startPosition() const { return m_StartPosition; }
    Vec3 endPosition() const { return m_EndPosition; }
    void SetEndPosition(Vec3 end) { m_EndPosition = end; }
    float moveSpeed() const { return m_MoveSpeed; }
    void SetMoveSpeed(float speed) { m_MoveSpeed = speed; }
    MoveType moveType() const { return m_MoveType; }
    Vec3 defaultPosition() const { return m_DefaultPosition; }
    float defaultMoveRatio() const { return m_DefaultMoveRatio; }
    float opacityRate() const { return m_OpacityRate; }
    const OpacityParameter& opacityParameter() const { return m_OpacityParameter; }
    Ref<GameObject> railLineObject() const { return m_RailLineObject; }
    Ref<GameObject> railCircleObject() const { return m_RailCircleObject; }
    void SetRails(Ref<GameObject> line, Ref<GameObject> circle) {
        m_RailLineObject = line;
        m_RailCircleObject = circle;
    }
    bool isRailNoDisp() const { return m_IsRailNoDisp; }
    void SetIsRailNoDisp(bool noDisp) { m_IsRailNoDisp = noDisp; }
    bool isEditModeOld() const { return m_IsEditModeOld; }

protected:
    virtual void OnUpdate() override;
    virtual void OnObjectUpdate() {}
    virtual void OnInitialize() {}
    virtual void OnRelease() {}

    /// The rail's move of this frame, from the phase; then the phase runs on.
    void UpdateMoveCore();
    void UpdateMoveLine();
    void UpdateMoveCircle();
    bool IsFading() const { return m_ObjectType == ObjectType::BigB || m_ObjectType == ObjectType::SmallB; }

    Ref<SpoclnWork> m_Work;
    Vec3 m_DefaultPosition{0};
    bool m_IsEnable = false;

private:
    void CheckRailObject();
    void UpdateOpacity();

    Ref<GameObject> m_RailLineObject;
    Ref<GameObject> m_RailCircleObject;
    bool m_IsRailNoDisp = false;
    bool m_IsEditModeOld = false;
    ObjectType m_ObjectType = ObjectType::Big;
    bool m_IsStart = false;
    bool m_IsForceRailNoDisp = false;
    Vec3 m_StartPosition{0};
    Vec3 m_EndPosition{0};
    float m_MoveSpeed = 1;
    MoveType m_MoveType = MoveType::None;
    float m_MoveRatio = 0;
    float m_DefaultMoveRatio = 0;
    std::vector<Ref<Renderer>> m_Renderers;
    float m_OpacityRate = 1;
    SpoclnRules::OpacityCycle m_Opacity;
    OpacityParameter m_OpacityParameter;
    float m_ForceOpacityRate = 1;
    bool m_IsForceOpacity = false;
    Timer m_ForceOpacityTimer;
};

/// A hold, or the goal switch: it tells the user's climber in every physics step that its capsule is inside.
class SpoclnHold : public SpoclnObjectBase, public TriggerListener {
    REFLECT(SpoclnHold, SpoclnObjectBase, FIELDS(m_Scale, m_TouchCount))

public:
    /// The point the climber hangs from.
    Vec3 holdPosition() const { return m_HoldPosition; }
    void SetHoldPosition(Vec3 position) { m_HoldPosition = position; }
    int touchCount() const { return m_TouchCount; }
    /// A recovery hold that has given its stamina shows so.
    void SetTouch();
    void SetParameter();
    void UpdateMove();
    void UpdateGoalTimer();
    /// Draws the capsule or box for this frame, while the debug page asks and the climber is near.
    void DebugColiiderDisp() const;
    Ref<CapsuleCollider> capsuleCollider() const { return m_CapsuleCollider; }
    Ref<BoxCollider> boxCollider() const { return m_BoxCollider; }

private:
    void OnInitialize() override;
    void OnObjectUpdate() override;
    void OnRelease() override;
    void OnTriggerEnter(Ref<Collider> other) override { OnTriggerStay(other); }
    void OnTriggerStay(Ref<Collider> other) override;

    Vec3 m_HoldPosition{0};
    Ref<SpoclnParameter> m_Parameter;
    Ref<BoxCollider> m_BoxCollider;
    Ref<CapsuleCollider> m_CapsuleCollider;
    std::array<Ref<GameObject>, 2> m_Object{};
    Ref<TextMesh> m_GoalTimeText;
    float m_Scale = 1;
    int m_TouchCount = 0;
};

/// The flying robot: it knocks the climber off its hold unless the climber is in its special leap, and bursts.
class SpoclnFlitvane : public SpoclnObjectBase, public TriggerListener {
    REFLECT(SpoclnFlitvane, SpoclnObjectBase)

public:
    void DebugColiiderDisp() const;

private:
    void OnInitialize() override;
    void OnObjectUpdate() override;
    void OnRelease() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    Ref<SpoclnParameter> m_Parameter;
    Ref<CapsuleCollider> m_CapsuleCollider;
};

}  // namespace App::Sports::Spocln
