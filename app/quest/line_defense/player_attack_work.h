#pragma once

// The defender's attacks: a window of the attack motion in which a short-range box is open or a projectile leaves.

#include "app/quest/line_defense/projectile.h"

namespace App::Sequence::QuestLineDefense {

/// What an attack window opens and closes.
class IAttackWork {
public:
    virtual ~IAttackWork() = default;
    virtual void Start() = 0;
    virtual void Finish() = 0;
};

/// A box registered as `PlayerHit` while the window is open: it deals its damage in every pass that it overlaps.
class ShortRangeAttackWork : public IAttackWork {
public:
    ShortRangeAttackWork(std::shared_ptr<const HitBox::ITarget> target,
                         std::shared_ptr<const CollisionManager::HitInfo> hitInfo, Callback<> finished);
    ~ShortRangeAttackWork() override;
    void Start() override;
    void Finish() override;
    bool isOpen() const { return m_HitHandle != nullptr; }

private:
    Callback<> m_Finished;
    std::shared_ptr<const CollisionManager::HitInfo> m_HitInfo;
    std::shared_ptr<const HitBox::ITarget> m_Target;
    std::shared_ptr<HitBox> m_Rectangle;
    std::unique_ptr<CollisionManager::Handle> m_HitHandle;
};

/// A projectile of type `T` launched from the character as the window opens; flights go on when it closes.
class LongRangeAttackWorkBase : public IAttackWork {
public:
    LongRangeAttackWorkBase(std::shared_ptr<const DataModels::ProjectileData> projectileData,
                            std::shared_ptr<const CollisionManager::HitInfo> hitInfo, Ref<Transform> character,
                            Callback<> finished);
    void Start() override;
    void Finish() override;
    const std::vector<Ref<ProjectileBase>>& projectiles() const { return m_Projectiles; }

protected:
    /// A new object "Fireball" with the projectile, in the active scene.
    virtual Ref<ProjectileBase> MakeProjectile() = 0;

private:
    Callback<> m_Finished;
    std::shared_ptr<const CollisionManager::HitInfo> m_HitInfo;
    std::shared_ptr<const DataModels::ProjectileData> m_ProjectileData;
    Ref<Transform> m_CachedTransform;
    std::vector<Ref<ProjectileBase>> m_Projectiles;
};

template <std::derived_from<ProjectileBase> T>
class LongRangeAttackWork : public LongRangeAttackWorkBase {
public:
    using LongRangeAttackWorkBase::LongRangeAttackWorkBase;

private:
    Ref<ProjectileBase> MakeProjectile() override { return GameObject::Create("Fireball")->AddComponent<T>(); }
};

/// Runs one attack's window against the normalised time of its motion. A window whose begin and end are crossed in
/// one step stays open until the next, so that its box meets at least one collision pass.
class AttackWork {
public:
    AttackWork(std::unique_ptr<IAttackWork> work, float beginNormalizedTime, float endNormalizedTime);

    /// True in the step in which the window closes.
    bool Update(float normalizedTime);
    /// Closes the window, opened or not, and starts over.
    void Dispose();
    IAttackWork& work() const { return *m_Work; }

private:
    bool m_DelayedFinish = false;
    float m_CurrentNormalizedTime = -1;
    float m_BeginNormalizedTime = 0;
    float m_EndNormalizedTime = 1;
    std::unique_ptr<IAttackWork> m_Work;
};

}  // namespace App::Sequence::QuestLineDefense
