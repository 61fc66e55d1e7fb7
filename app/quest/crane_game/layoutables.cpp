/*
 * Places prizes and props at a stored pose and drives their bodies in the fixed step. Initialize
 * sets the id and goes through SetTRS to ResetTRS, which writes the stored pose to the transform
 * and raises a sleep request; OnFixedUpdate then works that request off through KeepAsleep. A
 * playing prop also adds its turn there, while a prize answers hard enough collisions with a
 * sound.
 */
#include "app/quest/crane_game/layoutables.h"

#include "app/data/alias/se_alias.h"
#include "app/quest/crane_game/crane_game_work.h"
#include "app/sound/cri_sound_manager.h"
#include "engine/core/promised.h"
#include "framework/core/time_manager.h"

namespace App::Sequence::QuestCraneGame::Layoutables {

REGISTER(Prize);
REGISTER(Prop);

namespace {

/// Holds a body asleep until it sleeps; then the request is done.
void KeepAsleep(const Ref<Rigidbody>& body, bool& request) {
    if (!request || !body) return;
    // The request outlives the Sleep call and ends only when a later fixed step finds the body
    // asleep, so a body woken in between is put to sleep again.
    if (body->isSleeping())
        request = false;
    else
        body->Sleep();
}

}  // namespace

// Prize
// ----------------------------------------------------------------------------------------------------------------

void Prize::OnCreate() {
    m_Rigidbody = GetComponent<Rigidbody>();
    Promised(m_Rigidbody, this);
    // Inactive children are searched too. Without an Animator, hasAnimator is false and both
    // animation methods do nothing.
    if (const Ref<Animator> animator = GetComponentInChildren<Animator>(Inactive::Include))
        m_Animator = Fwk::AnimatorSimple(animator, false);
}

void Prize::Initialize(PrizeId prizeId, Vec3 position, Quat rotation, Vec3 scale) {
    gameObject()->SetActive(true);
    // The id has to be set before SetTRS, because ResetTRS looks up the mass by it.
    id = prizeId;
    SetTRS(position, rotation, scale);
}

void Prize::SetTRS(Vec3 position, Quat rotation, Vec3 scale) {
    m_Position = position;
    m_Rotation = rotation;
    m_Scale = scale;
    ResetTRS();
}

void Prize::ResetTRS() {
    transform()->SetLocalScale(m_Scale);
    transform()->SetPosition(m_Position);
    transform()->SetRotation(m_Rotation);
    const CraneGameWork* work = CraneGameWork::instance();
    // The mass depends on the scale, so it is worked out again on each reset; without a work or
    // prize data the body keeps the mass it has.
    if (m_Rigidbody && work && work->prizeData()) m_Rigidbody->SetMass(work->prizeData()->Find(id).MassAt(m_Scale));
    m_SleepRequest = true;
}

void Prize::SetHeight(float y) {
    const Vec3 at = transform()->position();
    transform()->SetPosition({at.x, y, at.z});
}

void Prize::SetAnimationShake() {
    if (hasAnimator()) m_Animator.ChangeState(AnimationStateNameHash::Shake, 0);
}

void Prize::SetAnimationOpen() {
    if (!hasAnimator()) return;
    m_Animator.ChangeState(AnimationStateNameHash::Open, 0);
    Sound::CRISoundManager::instance().Play(SeAlias::Id::SE_QUEST_CRANEGAME_OPEN);
}

void Prize::SetKinematic(bool value) {
    if (m_Rigidbody) m_Rigidbody->SetIsKinematic(value);
    // Turning kinematic drops a pending sleep request, and turning back raises a new one.
    m_SleepRequest = !value;
}

void Prize::OnFixedUpdate() {
    KeepAsleep(m_Rigidbody, m_SleepRequest);
}

void Prize::OnCollisionEnter(const Collision& collision) {
    // A knock of impulse 0.1 at a speed of 0.4 or more is heard.
    const float impulse = glm::dot(collision.impulse, collision.impulse);
    // Squared lengths are compared with squared limits, so no root is needed: a relative velocity
    // of (0.3, 0, 0.3) gives 0.18 and passes, (0.3, 0, 0.2) gives 0.13 and stays silent.
    const float speed = glm::dot(collision.relativeVelocity, collision.relativeVelocity);
    if (impulse >= 0.010000001f && speed >= 0.16000001f)
        Sound::CRISoundManager::instance().Play(SeAlias::Id::SE_QUEST_CRANEGAME_POYO);
}

// Prop
// -----------------------------------------------------------------------------------------------------------------

void Prop::OnCreate() {
    m_Rigidbody = GetComponent<Rigidbody>();
}

void Prop::Initialize(PropId propId, Vec3 position, Quat rotation, Vec3 scale) {
    gameObject()->SetActive(true);
    id = propId;
    SetTRS(position, rotation, scale);
}

void Prop::SetTRS(Vec3 position, Quat rotation, Vec3 scale) {
    m_Position = position;
    m_Rotation = rotation;
    m_Scale = scale;
    ResetTRS();
}

void Prop::ResetTRS() {
    transform()->SetLocalScale(m_Scale);
    transform()->SetPosition(m_Position);
    transform()->SetRotation(m_Rotation);
    m_SleepRequest = bool(m_Rigidbody);
}

void Prop::SetIsPlaying(bool value) {
    // The speeds are tested at this moment: a prop told to play while all are zero stays still,
    // even if SetEulerAngleSpeeds gives it a speed later, until this is called again.
    m_IsPlaying = value && m_Rigidbody && m_EulerAngleSpeeds != Vec3{0};
}

void Prop::OnFixedUpdate() {
    KeepAsleep(m_Rigidbody, m_SleepRequest);
    if (!m_IsPlaying || !m_Rigidbody) return;
    m_EulerAngles += m_EulerAngleSpeeds * Fwk::TimeManager::fixedDelta();
    // The turn starts from no rotation, not from the laid-out one.
    m_Rigidbody->SetRotation(Quat(glm::radians(m_EulerAngles)));
    // Wrapping keeps the angles small without changing the turn, as a full 360 degrees is the same
    // rotation. A forward axis stays in [0, 360), so 361 becomes 1; a backward one stays in (0,
    // 360], so 0 becomes 360 and -2 becomes 358.
    for (int axis = 0; axis < 3; ++axis) {
        if (m_EulerAngleSpeeds[axis] > 0)
            while (m_EulerAngles[axis] >= 360) m_EulerAngles[axis] -= 360;
        else if (m_EulerAngleSpeeds[axis] < 0)
            while (m_EulerAngles[axis] <= 0) m_EulerAngles[axis] += 360;
    }
}

}  // namespace App::Sequence::QuestCraneGame::Layoutables
