/*
 * Carries a launched box through one flight as a state machine stepped by OnUpdate. Activate
 * registers the hit box and sets Alive; the collision callback only counts hits and marks Hit. The
 * next unpaused update then runs the ending hooks, drops the box and sets Dead, and the update
 * after that hides the object. Fireball ties its flying effect to these hooks, taking it at the
 * start and giving it back when the object is hidden.
 */
#include "app/quest/line_defense/projectile.h"

#include "app/quest/common/effect_manager.h"
#include "framework/core/time_manager.h"

namespace App::Sequence::QuestLineDefense {

namespace {
bool IsPaused() {
    return Fwk::TimeManager::isExistInstance() && Fwk::TimeManager::instance().IsPause();
}
}  // namespace

void ProjectileBase::OnCreate() {
    cachedTransform = gameObject()->transform();
    m_HitBox = std::make_shared<HitBox>(*this);
}

void ProjectileBase::OnDestroy() {
    // The registered callback captures a raw this, so the registration must not outlive the
    // component.
    if (m_HitHandle) m_HitHandle->Dispose();
    m_HitHandle.reset();
}

void ProjectileBase::Activate(std::shared_ptr<const DataModels::ProjectileData> projectileData,
                              std::shared_ptr<const CollisionManager::HitInfo> hitInfo, Vec3 position, Quat rotation) {
    gameObject()->SetActive(true);
    m_ProjectileData = std::move(projectileData);
    cachedTransform->SetPosition(position);
    cachedTransform->SetRotation(rotation);
    if (CollisionManager::isExistInstance()) {
        // Deactivate leaves the handle in place, so a flight cut short may still have one here. It
        // is removed first so that the shared box is not registered twice.
        CollisionManager::instance().RemoveHitBox(m_HitHandle);
        m_HitHandle = CollisionManager::instance().AddHitBox(
            CollisionManager::BoxType::PlayerHit, m_HitBox, std::move(hitInfo),
            [this](const CollisionManager::HitInfo* other) { OnAttacked(other); });
    }
    m_AttackCount = 0;
    m_Distance = 0;
    m_State = State::Alive;
    OnActivated();
}

void ProjectileBase::Deactivate() {
    // The hook runs while the object is still shown, which lets Fireball detach its effect before
    // the parent is hidden.
    OnDeactivated();
    m_State = State::None;
    gameObject()->SetActive(false);
}

void ProjectileBase::OnAttacked(const CollisionManager::HitInfo*) {
    ++m_AttackCount;
    // A limit below 1 means hits never end the flight, only the range does. With a limit of 2 the
    // first hit leaves it Alive and the second sets Hit.
    if (m_ProjectileData && m_ProjectileData->attackCount() >= 1 && m_AttackCount >= m_ProjectileData->attackCount()) {
        m_State = State::Hit;
    }
}

void ProjectileBase::OnUpdate() {
    // Pausing holds the endings back too: a projectile in Hit or Dead stays as it is until play
    // resumes.
    if (IsPaused()) return;
    switch (m_State) {
        case State::Dead: Deactivate(); break;
        case State::Hit:
            // No movement happens in this state, so the burst appears where the last hit left the
            // projectile.
            OnHit();
            Finish();
            break;
        case State::Alive: {
            const float step = m_ProjectileData->movingSpeed() * Fwk::TimeManager::delta();
            cachedTransform->SetPosition(cachedTransform->position() + cachedTransform->forward() * step);
            m_Distance += step;
            // The last step is not shortened to fit. At speed 8, a delta of 0.25 and a range of 5,
            // the distance goes 2, 4, 6, and the flight ends on the third update at 6.
            if (m_Distance >= m_ProjectileData->effectiveRange()) {
                OnEffectiveRangeFinished();
                Finish();
            }
            break;
        }
        case State::None: break;
    }
}

void ProjectileBase::Finish() {
    OnDead();
    // Once the box is gone this frame's collision pass no longer sees it.
    if (CollisionManager::isExistInstance()) {
        CollisionManager::instance().RemoveHitBox(m_HitHandle);
    } else if (m_HitHandle) {
        m_HitHandle->Dispose();
        m_HitHandle.reset();
    }
    m_State = State::Dead;
}

REGISTER(ProjectileBase);

void Fireball::OnActivated() {
    if (!Quest::EffectManager::isExistInstance()) return;
    m_EffectHandle = Quest::EffectManager::instance().GetEffect(EffectTable::ID::QST_LD_ATTACK_JEXON);
    if (!m_EffectHandle) return;
    // Parented before its pose is reset, so that the effect sits on the projectile and travels
    // with it.
    m_EffectHandle->SetParent(cachedTransform);
    m_EffectHandle->ResetPositionAndRotation();
    m_EffectHandle->Play();
}

void Fireball::OnDead() {
    // Only stopped here; the handle is kept until OnDeactivated releases it on a later update.
    if (m_EffectHandle) m_EffectHandle->Stop();
}

void Fireball::OnHit() {
    if (Quest::EffectManager::isExistInstance()) {
        Quest::EffectManager::instance().PlayEffectOneShot(EffectTable::ID::QST_LD_ATTACK_HIT_JEXON,
                                                           cachedTransform->position());
    }
}

void Fireball::OnEffectiveRangeFinished() {
    if (Quest::EffectManager::isExistInstance()) {
        Quest::EffectManager::instance().PlayEffectOneShot(EffectTable::ID::QST_LD_ATTACK_END_JEXON,
                                                           cachedTransform->position());
    }
}

void Fireball::OnDeactivated() {
    if (!m_EffectHandle) return;
    // Detached before release, so the effect does not stay a child of a projectile that is about
    // to be hidden.
    m_EffectHandle->SetParent(nullptr);
    if (Quest::EffectManager::isExistInstance()) {
        Quest::EffectManager::instance().ReleaseEffect(m_EffectHandle, false);
    } else {
        m_EffectHandle = nullptr;
    }
}

REGISTER(Fireball);
REGISTER(ChargeFireball);

}  // namespace App::Sequence::QuestLineDefense
