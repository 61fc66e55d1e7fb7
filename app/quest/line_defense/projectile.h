#pragma once

// What the player's long-range attacks launch: a box that flies straight ahead and ends when its hits are used up or
// it has flown its range. The base holds the flight; the kinds add only their looks.

#include "app/quest/common/effect_handle.h"
#include "app/quest/line_defense/collision_manager.h"
#include "app/quest/line_defense/line_defense_data.h"

namespace App::Sequence::QuestLineDefense {

class ProjectileBase : public Component, public HitBox::ITarget {
    REFLECT(ProjectileBase, Component)

public:
    /// Idle and hidden; flying; hits used up; ended and still shown for one frame.
    enum class State { None = 0, Alive = 1, Hit = 2, Dead = 3 };

    /// Shows it at the pose and starts a flight; `hitInfo` is what each enemy it hits takes.
    void Activate(std::shared_ptr<const DataModels::ProjectileData> projectileData,
                  std::shared_ptr<const CollisionManager::HitInfo> hitInfo, Vec3 position, Quat rotation);
    /// Ends the flight for good and hides it.
    void Deactivate();
    /// Its box touched an enemy's hurt box.
    void OnAttacked(const CollisionManager::HitInfo* hitInfo);

    State state() const { return m_State; }
    int attackCount() const { return m_AttackCount; }
    float distance() const { return m_Distance; }

    bool active() const override { return m_State == State::Alive; }
    Rect rect() const override { return m_ProjectileData ? m_ProjectileData->rect() : Rect{}; }
    const Transform& transform() const override { return *cachedTransform; }

protected:
    virtual void OnActivated() = 0;
    virtual void OnDeactivated() = 0;
    virtual void OnDead() = 0;
    virtual void OnEffectiveRangeFinished() = 0;
    virtual void OnHit() = 0;

    Ref<Transform> cachedTransform;

private:
    void OnCreate() override;
    /// Takes its box out with it.
    void OnDestroy() override;
    /// Does nothing while the game is paused.
    void OnUpdate() override;
    void Finish();

    std::shared_ptr<const DataModels::ProjectileData> m_ProjectileData;
    State m_State = State::None;
    std::shared_ptr<HitBox> m_HitBox;
    std::unique_ptr<CollisionManager::Handle> m_HitHandle;
    int m_AttackCount = 0;
    float m_Distance = 0;
};

/// The normal long-range attack: a flying effect, a burst where its hits are used up and another at the end of range.
class Fireball : public ProjectileBase {
    REFLECT(Fireball, ProjectileBase)

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDead() override;
    void OnEffectiveRangeFinished() override;
    void OnHit() override;

    Ref<Quest::EffectHandle> m_EffectHandle;
};

/// The long-range charge attack; the player plays its effects.
class ChargeFireball : public ProjectileBase {
    REFLECT(ChargeFireball, ProjectileBase)

private:
    void OnActivated() override {}
    void OnDeactivated() override {}
    void OnDead() override {}
    void OnEffectiveRangeFinished() override {}
    void OnHit() override {}
};

}  // namespace App::Sequence::QuestLineDefense
