/*
 * Moves the climb's walking and flying enemies by shifting their models, not the objects that
 * carry them. The walker receives a space and a start pose from its foothold, then paces along x
 * between the edges of that space until a hit from below stops it and starts the damage motion.
 * The flyer shuttles between its local origin and the record's target, keeping the distance
 * covered and a speed whose sign tells the leg. Facing follows the direction of travel, so a turn
 * and a change of direction go together.
 */
#include "app/quest/jump_hopper/structure_enemies.h"

#include "app/data/alias/se_alias.h"
#include "app/quest/common/effect_manager.h"
#include "app/quest/jump_hopper/structure_culling.h"
#include "app/sound/cri_sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "framework/core/time_manager.h"

namespace App::Sequence::QuestJumpHopper::Structure {

REGISTER(Enemy);
REGISTER(FlyingEnemy);

namespace {
constexpr float DAMAGE_PHASE_SECONDS = 0.2f;
constexpr float DIZZY_SECONDS = 10;
const Vec3 DIZZY_OFFSET{0, -0.15f, 0};

/// A cubic ease-out that reaches 1 at the end of the phase.
float EaseOut(float elapsed) {
    // The factor t runs from -1 to 0 over the phase, so the result runs from 0 to 1, fast at
    // first: after 0.1 s, t is -0.5 and the result is 0.875. Past the phase it would go beyond 1,
    // so the caller clamps the time.
    const float t = elapsed / DAMAGE_PHASE_SECONDS - 1;
    return t * t * t + 1;
}
}  // namespace

void Enemy::OnModelArrived() {
    StructureCulling::CullCompletely(m_StructureModel->GetComponentInChildren<Animator>(Inactive::Include));
    // The tin toy's own trigger is the structure's box; the capsule that its model carries for the sports would
    // only meet the cloud it rides on every tick.
    if (const Ref<CapsuleCollider> capsule =
            m_StructureModel->GetComponentInChildren<CapsuleCollider>(Inactive::Include))
        capsule->gameObject()->SetActive(false);
}

void FlyingEnemy::OnModelArrived() {
    StructureCulling::CullCompletely(m_StructureModel->GetComponentInChildren<Animator>(Inactive::Include));
}

void Enemy::SetDirection(Direction direction) {
    m_Direction = direction;
    if (!m_StructureModel) return;
    // Left means travel towards +x, as in OnUpdate(), which adds to x for Left. The two must stay
    // in step, or the enemy walks backwards.
    const Vec3 forward = direction == Direction::Left ? VEC3_RIGHT : -VEC3_RIGHT;
    m_StructureModel->transform()->SetRotation(LookRotation(forward));
}

void Enemy::ApplyStructureData() {
    // Placing needs the walking space, so the foothold calls SetSpaceData() first. If anything
    // here is missing, the pose stays as it was.
    if (!m_Ready || !m_StructureModel || !record() || !m_FloorData) return;
    SetDirection(record()->startDirection());
    Transform& model = *m_StructureModel->transform();
    // The start is written as a local position but read back in world space, because the space's
    // box is in world units. In a box from x = -2 to 2, a start at world x = 3 is pulled back to
    // 2. The height is then replaced by the box's bottom, while z is kept.
    model.SetLocalPosition(record()->startPosition());
    Vec3 position = model.position();
    if (position.x >= m_FloorData->max.x) position.x = m_FloorData->max.x;
    if (position.x <= m_FloorData->min.x) position.x = m_FloorData->min.x;
    model.SetPosition({position.x, m_FloorData->min.y, position.z});
}

void Enemy::OnUpdate() {
    if (!enableUpdate() || !m_FloorData || m_IsDead || !m_StructureModel || !record() || !templateObject()) return;
    // The record's factor scales the template's speed: factor 1.5, speed 2 and a tick of 0.02 s
    // give a step of 0.06 units.
    const float step = record()->speedFactor() * templateObject()->speed() * Fwk::TimeManager::delta();
    Transform& model = *m_StructureModel->transform();
    Vec3 position = model.position();
    if (m_Direction == Direction::Left) {
        position.x += step;
        // The overshoot is dropped rather than reflected: from 1.98 with a step of 0.06 and an
        // edge at 2, the enemy stands on 2, not 2.04, and walks back from there on the next tick.
        if (position.x >= m_FloorData->max.x) {
            position.x = m_FloorData->max.x;
            SetDirection(Direction::Right);
        }
    } else {
        position.x -= step;
        if (position.x <= m_FloorData->min.x) {
            position.x = m_FloorData->min.x;
            SetDirection(Direction::Left);
        }
    }
    model.SetPosition(position);
}

void Enemy::OnCollide(Ref<GameObject> /*by*/) {
    if (m_IsDead) return;
    // Set before the motion starts, so that a second hit cannot start another, and so that
    // OnUpdate() stops writing the position that DamageMotion() now animates.
    m_IsDead = true;
    PlaySe(SeAlias::Id::SE_QUEST_JH_BUNZEL_UPSET);
    if (m_StructureModel) StartTask(DamageMotion());
}

// Spreads the fall over several ticks: an eased rise, a flip, a pause of equal length, then the
// dizzy effect. It uses the model at once, so OnCollide() starts it only when there is one.
Task Enemy::DamageMotion() {
    Transform& model = *m_StructureModel->transform();
    const Vec3 origin = model.localPosition();
    const Vec3 rise{0, 0.1f, 0};
    for (float elapsed = 0; elapsed < DAMAGE_PHASE_SECONDS; co_await NextTick()) {
        elapsed += Fwk::TimeManager::delta();
        // The last tick may overshoot the phase: 0.18 s plus a tick of 0.05 s is clamped to 0.2 s,
        // which eases to exactly 1, the full rise.
        model.SetLocalPosition(origin + rise * EaseOut(std::min(elapsed, DAMAGE_PHASE_SECONDS)));
    }
    model.SetLocalPosition(origin + rise);
    const Vec3 euler = model.localEulerAngles();
    // Only the roll changes, so the enemy keeps facing the way it walked.
    model.SetLocalEulerAngles({euler.x, euler.y, -180});
    // It holds, upside down, as long again before it sits dizzy.
    for (float elapsed = 0; elapsed < DAMAGE_PHASE_SECONDS; co_await NextTick()) elapsed += Fwk::TimeManager::delta();
    // Taken after the rise and in world space, so the effect is placed relative to the raised
    // model.
    m_DeadPosition = model.position();
    if (Quest::EffectManager::isExistInstance())
        Quest::EffectManager::instance().PlayEffect(EffectTable::ID::PIYOPIYO_LOOP, DIZZY_SECONDS,
                                                    m_DeadPosition + DIZZY_OFFSET, false);
}

void FlyingEnemy::Initialize() {
    // A positive speed makes the first leg lead away from the origin. Without a template the speed
    // is 0, and OnUpdate() leaves the model where it is.
    m_CurrentSpeed = templateObject() ? templateObject()->speed() : 0;
    const Vec3 target = record() ? record()->targetPosition() : Vec3(0);
    if (target.x != 0)
        SetDirection(target.x > 0 ? Direction::Left : Direction::Right);
    else
        SetDirection(Direction::Forward);
    UpdateTransform();
}

void FlyingEnemy::SetDirection(Direction direction) {
    m_Direction = direction;
    if (!m_StructureModel) return;
    const Vec3 forward = direction == Direction::Left    ? VEC3_RIGHT
                         : direction == Direction::Right ? -VEC3_RIGHT
                                                         : VEC3_FORWARD;
    m_StructureModel->transform()->SetRotation(LookRotation(forward));
}

// Picks the facing from the sign of the target's x: for a target at x = 5, the far end gives
// Right, which faces -x, and the origin gives Left, which faces +x. A purely vertical or
// depth-wise line keeps its forward facing. The record must exist, which OnUpdate() checks first.
void FlyingEnemy::Turn(bool outward) {
    const float x = record()->targetPosition().x;
    if (x == 0) return;
    // Turning back at the far end, it faces away from the target; at the origin, towards it.
    SetDirection((x > 0) == outward ? Direction::Right : Direction::Left);
}

void FlyingEnemy::OnUpdate() {
    if (!enableUpdate() || !record() || !m_StructureModel) return;
    const Vec3 target = record()->targetPosition();
    // A zero target has no direction, and its zero length would be a divisor below.
    if (target == Vec3(0) || m_CurrentSpeed == 0) return;
    m_ElapsedDistance += Fwk::TimeManager::delta() * record()->speedFactor() * m_CurrentSpeed;
    const float length = glm::length(target);
    // The sign of the speed is part of each test so that one arrival turns the enemy once. Clamped
    // to the end of the line, it would otherwise still meet the test on a tick of zero length and
    // turn again.
    if (m_CurrentSpeed > 0 && length <= m_ElapsedDistance) {
        m_ElapsedDistance = length;
        Turn(true);
        m_CurrentSpeed = -m_CurrentSpeed;
    } else if (m_CurrentSpeed < 0 && m_ElapsedDistance < 0) {
        m_ElapsedDistance = 0;
        Turn(false);
        m_CurrentSpeed = -m_CurrentSpeed;
    }
    // The target divided by its length is the unit direction: for a target of (3, 4, 0), length 5,
    // a distance of 2.5 puts the model at (1.5, 2, 0).
    m_StructureModel->transform()->SetLocalPosition(target / length * m_ElapsedDistance);
}

}  // namespace App::Sequence::QuestJumpHopper::Structure
