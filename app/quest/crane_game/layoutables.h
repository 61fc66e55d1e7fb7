#pragma once

// What the level's layout places on the prize field: prizes, the bodies the claw grabs, and props, the stands and
// turntables. A freshly placed one lies asleep until something wakes it.

#include "app/quest/crane_game/crane_game_data.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "framework/animation/animator_simple.h"

namespace App::Sequence::QuestCraneGame::Layoutables {

/// A placed object's pose, kept so that it can be put back.
template <class T>
class ILayoutable {
public:
    virtual ~ILayoutable() = default;
    /// Activates the object, and places it.
    virtual void Initialize(T id, Vec3 position, Quat rotation, Vec3 scale) = 0;
    virtual void SetTRS(Vec3 position, Quat rotation, Vec3 scale) = 0;
    virtual void ResetTRS() = 0;
};

class Prize : public Component, public CollisionListener, public ILayoutable<PrizeId> {
    REFLECT(Prize, Component, FIELDS(id))

public:
    struct AnimationStateNameHash {
        static constexpr const char* Open = "Open";
        static constexpr const char* Shake = "Shake";
    };

    void Initialize(PrizeId prizeId, Vec3 position, Quat rotation, Vec3 scale) override;
    void SetTRS(Vec3 position, Quat rotation, Vec3 scale) override;
    /// The laid-out pose, and the mass of the prize's kind times its scale's volume, asleep.
    void ResetTRS() override;
    void SetAnimationOpen();
    void SetAnimationShake();
    /// A kinematic prize is moved by hand, as in a production, and is not held asleep.
    void SetKinematic(bool value);
    bool hasAnimator() const { return bool(m_Animator.animator()); }
    bool isSleeping() const { return m_Rigidbody && m_Rigidbody->isSleeping(); }
    float height() const { return transform()->position().y; }
    void SetHeight(float y);
    Vec3 position() const { return transform()->position(); }
    Vec3 localPosition() const { return transform()->localPosition(); }
    void SetLocalPosition(Vec3 value) { transform()->SetLocalPosition(value); }
    Quat localRotation() const { return transform()->localRotation(); }
    void SetLocalRotation(Quat value) { transform()->SetLocalRotation(value); }
    Vec3 localScale() const { return transform()->localScale(); }
    Ref<Rigidbody> rigidbody() const { return m_Rigidbody; }

    PrizeId id = PrizeId::Pellow;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    Fwk::AnimatorSimple m_Animator;
    Ref<Rigidbody> m_Rigidbody;
    Vec3 m_Position{0};
    Quat m_Rotation = QUAT_IDENTITY;
    Vec3 m_Scale{1};
    bool m_SleepRequest = true;
};

/// A stand or a turntable. A turntable with a body and a speed turns while playing, and carries what lies on it.
class Prop : public Component, public ILayoutable<PropId> {
    REFLECT(Prop, Component, FIELDS(id, m_EulerAngleSpeeds))

public:
    void Initialize(PropId propId, Vec3 position, Quat rotation, Vec3 scale) override;
    void SetTRS(Vec3 position, Quat rotation, Vec3 scale) override;
    void ResetTRS() override;
    bool isPlaying() const { return m_IsPlaying; }
    /// Only a prop with a body and a speed turns.
    void SetIsPlaying(bool value);
    Vec3 eulerAngles() const { return m_EulerAngles; }
    float height() const { return transform()->position().y; }
    Vec3 localPosition() const { return transform()->localPosition(); }
    Quat localRotation() const { return transform()->localRotation(); }
    Vec3 localScale() const { return transform()->localScale(); }
    void SetEulerAngleSpeeds(Vec3 degreesPerSecond) { m_EulerAngleSpeeds = degreesPerSecond; }

    PropId id = PropId::Stand01;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;

    Vec3 m_EulerAngleSpeeds{0};
    Ref<Rigidbody> m_Rigidbody;
    Vec3 m_Position{0};
    Quat m_Rotation = QUAT_IDENTITY;
    Vec3 m_Scale{1};
    Vec3 m_EulerAngles{0};
    bool m_IsPlaying = false;
    bool m_SleepRequest = true;
};

}  // namespace App::Sequence::QuestCraneGame::Layoutables
