/*
 * Opens and closes an attack in step with its motion. AttackWork watches the normalised time cross
 * the begin and end of a window and calls Start and Finish on the work it owns, which registers a
 * hit box or launches a projectile. Finish also runs the callback given by the owner.
 */
#include "app/quest/line_defense/player_attack_work.h"

namespace App::Sequence::QuestLineDefense {

ShortRangeAttackWork::ShortRangeAttackWork(std::shared_ptr<const HitBox::ITarget> target,
                                           std::shared_ptr<const CollisionManager::HitInfo> hitInfo,
                                           Callback<> finished)
    : m_Finished(std::move(finished)),
      m_HitInfo(std::move(hitInfo)),
      m_Target(std::move(target)),
      m_Rectangle(std::make_shared<HitBox>(*m_Target)) {}

ShortRangeAttackWork::~ShortRangeAttackWork() {
    if (m_HitHandle) m_HitHandle->Dispose();
}

void ShortRangeAttackWork::Start() {
    if (!CollisionManager::isExistInstance()) return;
    // Removes a box left from an earlier opening, so that one work has at most one registered.
    CollisionManager::instance().RemoveHitBox(m_HitHandle);
    m_HitHandle =
        CollisionManager::instance().AddHitBox(CollisionManager::BoxType::PlayerHit, m_Rectangle, m_HitInfo, {});
}

void ShortRangeAttackWork::Finish() {
    if (m_HitHandle) m_HitHandle->Dispose();
    m_HitHandle.reset();
    m_Finished();
}

LongRangeAttackWorkBase::LongRangeAttackWorkBase(std::shared_ptr<const DataModels::ProjectileData> projectileData,
                                                 std::shared_ptr<const CollisionManager::HitInfo> hitInfo,
                                                 Ref<Transform> character, Callback<> finished)
    : m_Finished(std::move(finished)),
      m_HitInfo(std::move(hitInfo)),
      m_ProjectileData(std::move(projectileData)),
      m_CachedTransform(std::move(character)) {}

void LongRangeAttackWorkBase::Start() {
    Ref<ProjectileBase> projectile;
    for (const Ref<ProjectileBase>& each : m_Projectiles) {
        // Reuses an idle projectile; destroyed ones are passed over. The list grows only when all
        // are in flight.
        if (each && !each->activeAndEnabled()) {
            projectile = each;
            break;
        }
    }
    if (!projectile) {
        projectile = MakeProjectile();
        m_Projectiles.push_back(projectile);
    }
    projectile->Activate(m_ProjectileData, m_HitInfo, m_CachedTransform->position(), m_CachedTransform->rotation());
}

void LongRangeAttackWorkBase::Finish() {
    m_Finished();
}

AttackWork::AttackWork(std::unique_ptr<IAttackWork> work, float beginNormalizedTime, float endNormalizedTime)
    : m_BeginNormalizedTime(beginNormalizedTime), m_EndNormalizedTime(endNormalizedTime), m_Work(std::move(work)) {}

// Detects crossings between the previous and the current time. With a window of 0.3 to 0.5, a step
// from 0.2 to 0.6 calls Start and sets the delay; the next call runs Finish and returns true,
// whatever its time.
bool AttackWork::Update(float normalizedTime) {
    bool finished = false;
    const float previous = m_CurrentNormalizedTime;
    if (m_DelayedFinish) {
        m_DelayedFinish = false;
        m_Work->Finish();
        finished = true;
    } else if (previous < m_BeginNormalizedTime && normalizedTime >= m_BeginNormalizedTime) {
        m_Work->Start();
        m_DelayedFinish = previous < m_EndNormalizedTime && normalizedTime >= m_EndNormalizedTime;
    } else if (previous < m_EndNormalizedTime && normalizedTime >= m_EndNormalizedTime) {
        m_Work->Finish();
        finished = true;
    }
    m_CurrentNormalizedTime = normalizedTime;
    return finished;
}

void AttackWork::Dispose() {
    // Below any begin from 0 up, so a window beginning at 0 is still crossed by the next motion's
    // first step.
    m_CurrentNormalizedTime = -1;
    m_DelayedFinish = false;
    m_Work->Finish();
}

}  // namespace App::Sequence::QuestLineDefense
