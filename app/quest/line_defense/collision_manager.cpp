/*
 * Keeps the registered boxes in maps ordered by id, one for bodies and one for each box type, and
 * calls both sides' callbacks where rectangles overlap. Bodies are tested from a copied list,
 * rebuilt when m_Dirty is set; hit boxes are walked in their maps directly, so a callback must not
 * remove one during the pass. Handles refer to their map weakly and take their entry out when
 * disposed. HitBox supplies the world rectangles by placing a target's local box through its
 * transform.
 */
#include "app/quest/line_defense/collision_manager.h"

#include "framework/core/time_manager.h"

namespace App::Sequence::QuestLineDefense {

// Rising ids in an ordered map mean that contacts are worked through in the order of registration.
CollisionManager::Handle::Handle(const std::shared_ptr<Works>& pairs, Work work) : m_Id(++s_IdCounter), m_Pairs(pairs) {
    (*pairs)[m_Id] = std::move(work);
}

void CollisionManager::Handle::Dispose() {
    if (const auto pairs = m_Pairs.lock()) pairs->erase(m_Id);
    // Dropping the map makes a second Dispose do nothing.
    m_Pairs.reset();
}

CollisionManager::CollisionManager() {
    // The array starts with null pointers, and AddHitBox and the pass dereference them without a
    // test.
    for (auto& works : m_HitBoxDictionary) works = std::make_shared<Works>();
    m_BodyWorks.reserve(16);
}

void CollisionManager::Create(Ref<Transform> parent) {
    if (isExistInstance()) return;
    GameObject::Create("CollisionManager", parent)->AddComponent<CollisionManager>();
}

void CollisionManager::Destroy() {
    if (isExistInstance()) Engine::Destroy(instance().gameObject());
}

std::unique_ptr<CollisionManager::Handle> CollisionManager::AddBody(std::shared_ptr<const IRectangle> rectangle,
                                                                    std::shared_ptr<const HitInfo> hitInfo,
                                                                    OnHit onHit) {
    // Bodies are tested from a copy, so the copy must be marked as out of date; hit boxes need no
    // such mark.
    m_Dirty = true;
    return std::make_unique<Handle>(m_BodyDictionary, Work{std::move(rectangle), std::move(hitInfo), std::move(onHit)});
}

std::unique_ptr<CollisionManager::Handle> CollisionManager::AddHitBox(BoxType boxType,
                                                                      std::shared_ptr<const IRectangle> rectangle,
                                                                      std::shared_ptr<const HitInfo> hitInfo,
                                                                      OnHit onHit) {
    return std::make_unique<Handle>(m_HitBoxDictionary.at(size_t(boxType)),
                                    Work{std::move(rectangle), std::move(hitInfo), std::move(onHit)});
}

void CollisionManager::RemoveBody(std::unique_ptr<Handle>& handle) {
    if (!handle) return;
    // Dispose is what takes the entry out of the map; letting the handle go alone would leave the
    // box registered.
    handle->Dispose();
    handle.reset();
    m_Dirty = true;
}

void CollisionManager::RemoveHitBox(std::unique_ptr<Handle>& handle) {
    if (!handle) return;
    handle->Dispose();
    handle.reset();
}

bool CollisionManager::Overlaps(const Rect& a, const Rect& b) {
    // Both axes must overlap. Along x, a box from 0 to 2 and one from 2 to 3 give 2 < 2, which is
    // false.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

void CollisionManager::OnLateUpdate() {
    if (Fwk::TimeManager::isExistInstance() && Fwk::TimeManager::instance().IsPause()) return;
    Collide();
}

void CollisionManager::Collide() {
    if (m_Dirty) {
        // Callbacks may not change the lists, but bodies added or removed since the last pass join from here on.
        m_BodyWorks.clear();
        for (const auto& [id, work] : *m_BodyDictionary) m_BodyWorks.push_back(work);
        m_Dirty = false;
    }
    CollideBodies();
    CollideHitBoxes(BoxType::PlayerSpace, BoxType::EnemyHurt, true, false);
    // Attacks come before line breaks on purpose of order: an enemy whose hit points run out here
    // reports itself inactive in the next call and can no longer break the line.
    CollideHitBoxes(BoxType::PlayerHit, BoxType::EnemyHurt, true, true);
    CollideHitBoxes(BoxType::EnemyHit, BoxType::PlayerHurt, true, true);
}

void CollisionManager::CollideBodies() {
    const size_t count = m_BodyWorks.size();
    // Each pair is met once: three bodies give 0-1, 0-2 and 1-2. Writing i + 1 < count keeps an
    // empty list from wrapping round, as count - 1 would.
    for (size_t i = 0; i + 1 < count; ++i) {
        const Work& first = m_BodyWorks[i];
        if (!first.rectangle->active()) continue;
        const Rect rect = first.rectangle->rect();
        for (size_t j = i + 1; j < count; ++j) {
            const Work& second = m_BodyWorks[j];
            // The second body's activity is read anew for each pair, so a body that a callback has
            // just made inactive drops out of later pairs.
            if (!second.rectangle->active() || !Overlaps(rect, second.rectangle->rect())) continue;
            if (first.onHit) first.onHit(second.hitInfo.get());
            // Both sides get the information given at registration, so what the first callback
            // changed in its owner does not alter what the second is told.
            if (second.onHit) second.onHit(first.hitInfo.get());
        }
    }
}

void CollisionManager::CollideHitBoxes(BoxType attackers, BoxType defenders, bool attackerCallbacks,
                                       bool defenderCallbacks) {
    for (const auto& [attackerId, attacker] : *m_HitBoxDictionary[size_t(attackers)]) {
        // The attacker's own activity is read once, so it goes on hitting the rest of what it overlaps.
        if (!attacker.rectangle->active()) continue;
        const Rect rect = attacker.rectangle->rect();
        for (const auto& [defenderId, defender] : *m_HitBoxDictionary[size_t(defenders)]) {
            if (!defender.rectangle->active() || !Overlaps(rect, defender.rectangle->rect())) continue;
            if (attackerCallbacks && attacker.onHit) attacker.onHit(defender.hitInfo.get());
            if (defenderCallbacks && defender.onHit) defender.onHit(attacker.hitInfo.get());
        }
    }
}

REGISTER(CollisionManager);

Vec3 HitBox::position() const {
    const Rect local = m_Target->rect();
    const Vec2 center = local.center();
    // The rectangle's y is a depth, so it goes into the local z, and the transform then turns and
    // moves the centre.
    return m_Target->TransformPoint(Vec3(center.x, 0, center.y));
}

Vec3 HitBox::scale() const {
    const Rect local = m_Target->rect();
    return {local.width, 1, local.height};
}

Rect HitBox::rect() const {
    const Rect local = m_Target->rect();
    const Vec3 p = position();
    // Goes from the centre back to the corner: a centre at x 5, z 10 with size 2 by 4 gives a
    // corner at 4, 8.
    return {p.x - local.width / 2, p.z - local.height / 2, local.width, local.height};
}

}  // namespace App::Sequence::QuestLineDefense
