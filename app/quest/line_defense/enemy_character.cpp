/*
 * Runs one enemy from its lane's start until it breaks the line or is destroyed, and readies the
 * same object for its next use. The collision pass calls the contact methods, which change hit
 * points or speed and set flags; the next update of the moving state reads the flags and changes
 * state. Activate must come before StartState, because moving needs the enemy data, and Deactivate
 * ends the use. The boxes are registered on entering the moving state and removed on leaving it.
 * Tint, shake and body scale are worked out in the late update, whatever the state.
 */
#include "app/quest/line_defense/enemy_character.h"

#include "app/quest/common/effect_manager.h"
#include "app/quest/line_defense/line_defense_work.h"
#include "app/quest/line_defense/stage_root.h"
#include "app/sound/cri_sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "framework/core/time_manager.h"

namespace App::Sequence::QuestLineDefense {

REGISTER(EnemyCharacter);

namespace {

using Flag = EnemyCharacter::Status::Flag;
using Quest::EffectManager;
constexpr std::string_view COLOR = "_Color";
// How long an enemy that broke the line drives on before it reports that it has finished.
constexpr float FINISH_SECONDS = 1.0f;

bool IsPaused() {
    // Without a time manager the game counts as running.
    return Fwk::TimeManager::isExistInstance() && Fwk::TimeManager::instance().IsPause();
}

}  // namespace

/// The enemy's boxes, which all follow the enemy.
class EnemyCharacter::BoxTarget : public HitBox::ITarget {
public:
    explicit BoxTarget(const EnemyCharacter& character) : m_Character(&character) {}
    // Read afresh by the pass, so an enemy brought to zero drops out of the tests that follow in
    // the same pass.
    bool active() const override { return m_Character->m_HitPoint > 0; }
    Rect rect() const override { return m_Character->m_EnemyData->hurtBox(); }
    const Transform& transform() const override { return *m_Character->m_CachedTransform; }

protected:
    const EnemyCharacter* m_Character;
};

/// Its extent against other enemies; out of the pass from a speed change until it is registered again.
class EnemyCharacter::BodyHurtBoxTarget : public BoxTarget {
public:
    using BoxTarget::BoxTarget;
    bool active() const override {
        // The registered information still holds the old speed until then, and a further contact
        // would hand that on.
        return m_Character->m_HitPoint >= 1 && !m_Character->m_Status.HasOR(Flag::SpeedChanged);
    }
};

/// The part that breaks the line.
class EnemyCharacter::HitBoxTarget : public BoxTarget {
public:
    using BoxTarget::BoxTarget;
    Rect rect() const override { return m_Character->m_EnemyData->hitBox(); }
};

/// Where the defender's attacks land.
class EnemyCharacter::HurtBoxTarget : public BoxTarget {
public:
    using BoxTarget::BoxTarget;
};

void EnemyCharacter::OnCreate() {
    // Each copy from the pool gets a name of its own, so that tools and logs can tell the robots apart.
    static int s_Count = 0;
    gameObject()->SetName(fmt::format("{}_{}", gameObject()->name(), ++s_Count));
    m_CachedTransform = transform();
    m_Body = m_CachedTransform->Find(BODY_BONE);
    m_Animator = Fwk::AnimatorSimple(GetComponentInChildren<Animator>(Inactive::Include), true);
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Inactive::Include)) {
        const std::string& name = renderer->gameObject()->name();
        // The renderers left out here are skipped by SetRenderersEnabled as well as by the tint.
        if (name != UNTINTED_CAPSULE && name != UNTINTED_SHADOW) m_Renderers.push_back(renderer);
    }
    // The boxes given to the collision manager point to these targets without owning them, so the
    // registrations must be gone before the enemy is.
    m_BodyTarget = std::make_shared<BodyHurtBoxTarget>(*this);
    m_HitTarget = std::make_shared<HitBoxTarget>(*this);
    m_HurtTarget = std::make_shared<HurtBoxTarget>(*this);
    m_State.Add(State::None);
    ADD_STATES(m_State, (Attacked, Enter, Update), (Dead, Enter), (Moving, Enter, Update, Exit));
    m_State.ChangeState(State::None);
}

void EnemyCharacter::OnDestroy() {
    StopMoveSound();
    // The callbacks hold this enemy's address, so no registration may outlive it.
    RemoveBoxes();
}

void EnemyCharacter::SetAnimatorController(std::shared_ptr<AnimatorController> controller) {
    if (!m_Animator.animator()) return;
    m_Animator.animator()->SetController(std::move(controller));
    // MoveForward moves the transform, so the animation must not move it too.
    m_Animator.animator()->SetApplyRootMotion(false);
}

// Sets back what the last use left behind: hit points, speed, flags, shake, tint and the renderers
// that StateDeadEnter switched off.
void EnemyCharacter::Activate(std::shared_ptr<const DataModels::EnemyData> enemyData) {
    gameObject()->SetActive(true);
    m_EnemyData = std::move(enemyData);
    m_HitPoint = m_EnemyData->hitPoint();
    m_MovingSpeed = m_EnemyData->movingSpeed();
    if (m_Animator.animator()) m_Animator.ChangeFloat(AnimatorParameterNameHash::MovingSpeedRatio, 0);
    m_IsFinishedPlaying = false;
    // An effect is fetched only when none is held; Deactivate gives it back. It starts to play
    // when the enemy starts to move.
    if (EffectManager::isExistInstance() && !m_MoveSmokeEffectHandle) {
        m_MoveSmokeEffectHandle =
            EffectManager::instance().GetEffect(Utilities::GetEffectIdOfMoveSmoke(m_EnemyData->id()));
        if (m_MoveSmokeEffectHandle) {
            m_MoveSmokeEffectHandle->SetParent(m_CachedTransform);
            m_MoveSmokeEffectHandle->ResetPositionAndRotation();
        }
    }
    SetRenderersEnabled(true);
    const LineDefenseWork* work = LineDefenseWork::instance();
    // Without the work object there is no curve, and UpdateColor keeps the normal tint.
    m_AnimationCurveData = work ? work->animationCurveDataOfEnemyDamageColorRatio() : nullptr;
    m_AnimationPlaying = false;
    m_ShakeInfo.enable = false;
    m_ShakeOffset = Vec3(0);
    m_Status = {};
    m_State.ChangeState(State::None);
}

void EnemyCharacter::SetLane(LaneId laneId) {
    // The lane is kept even without a stage, because the body scale and the line break effect look
    // it up later.
    m_LaneId = laneId;
    if (!StageRoot::isExistInstance()) return;
    const StageRoot::LaneSetting& lane = StageRoot::instance().GetLane(laneId);
    if (!lane.from() || !lane.to()) return;
    m_CachedTransform->SetPosition(lane.from()->position());
    m_CachedTransform->SetRotation(lane.GetForwardRotation());
}

void EnemyCharacter::StartState() {
    m_Status.Set(Flag::Active);
    m_State.ChangeState(State::Moving);
}

void EnemyCharacter::SetResult(bool) {
    // Won or lost, the enemy stops where it is; leaving the moving state also removes its boxes
    // and ends its sound.
    m_State.ChangeState(State::None);
}

void EnemyCharacter::Deactivate() {
    // Leaving the state comes first, so that StateMovingExit can stop the smoke while its handle
    // is still held.
    m_State.ChangeState(State::None);
    if (m_MoveSmokeEffectHandle && EffectManager::isExistInstance()) {
        // The smoke is taken off the enemy before it goes back, so that it does not stay a child
        // of a deactivated object.
        m_MoveSmokeEffectHandle->SetParent(nullptr);
        EffectManager::instance().ReleaseEffect(m_MoveSmokeEffectHandle, false);
    }
    m_MoveSmokeEffectHandle = nullptr;
    RemoveBoxes();
    if (gameObject()) gameObject()->SetActive(false);
}

// Steps -----------------------------------------------------------------------------------------------------------

void EnemyCharacter::OnUpdate() {
    if (IsPaused()) return;
    m_State.Update();
}

void EnemyCharacter::OnLateUpdate() {
    if (IsPaused()) return;
    UpdateColor();
    UpdateShake();
    UpdateBodyScale();
}

// Projects the enemy onto the lane, with t 0 at its end and 1 at its start. On a lane of length
// 20, an enemy 5 from the end has t = 5 * 20 / 400 = 0.25 and a scale of 1 + FAR_SCALE * 0.25. The
// clamp keeps an enemy that has passed the end at scale 1.
void EnemyCharacter::UpdateBodyScale() {
    if (!m_Body || !StageRoot::isExistInstance()) return;
    const StageRoot::LaneSetting& lane = StageRoot::instance().GetLane(m_LaneId);
    if (!lane.from() || !lane.to()) return;
    const Vec3 to = lane.to()->position();
    const Vec3 along = lane.from()->position() - to;
    const float length2 = glm::dot(along, along);
    // A lane whose ends coincide would divide by zero.
    if (length2 <= 0) return;
    const float t = Clamp01(glm::dot(m_CachedTransform->position() - to, along) / length2);
    m_Body->SetLocalScale(Vec3(1 + FAR_SCALE * t));
}

void EnemyCharacter::SetAnimationSpeed(float speed) {
    if (m_Animator.animator()) m_Animator.ChangeSpeed(speed);
}

void EnemyCharacter::MoveForward(float distance) {
    m_CachedTransform->SetPosition(m_CachedTransform->position() + m_CachedTransform->forward() * distance);
}

void EnemyCharacter::StateMovingEnter() {
    if (CollisionManager::isExistInstance()) {
        CollisionManager& collisions = CollisionManager::instance();
        RegisterBody();
        // The hit and hurt boxes carry no information, so the other side of their contacts is told
        // null; what matters here is what this enemy hears.
        m_HitHandle =
            collisions.AddHitBox(CollisionManager::BoxType::EnemyHit, std::make_shared<HitBox>(*m_HitTarget), nullptr,
                                 [this](const CollisionManager::HitInfo* info) { OnAttacked(info); });
        m_HurtHandle =
            collisions.AddHitBox(CollisionManager::BoxType::EnemyHurt, std::make_shared<HitBox>(*m_HurtTarget), nullptr,
                                 [this](const CollisionManager::HitInfo* info) { OnDamaged(info); });
    }
    if (m_MoveSmokeEffectHandle) m_MoveSmokeEffectHandle->Play();
}

void EnemyCharacter::RegisterBody() {
    if (!CollisionManager::isExistInstance()) return;
    // The speed is copied into the information now, so a later change needs a new registration to
    // be seen by others.
    m_BodyHandle = CollisionManager::instance().AddBody(
        std::make_shared<HitBox>(*m_BodyTarget), std::make_shared<CollisionManager::HitInfo>(m_MovingSpeed),
        [this](const CollisionManager::HitInfo* info) { OnCollided(info); });
}

void EnemyCharacter::StateMovingUpdate() {
    if (m_Status.HasOR(Flag::SpeedChanged)) {
        // The flag must be cleared for the body to count as active again; registering anew then
        // publishes the new speed.
        m_Status.Unset(Flag::SpeedChanged);
        if (CollisionManager::isExistInstance()) CollisionManager::instance().RemoveBody(m_BodyHandle);
        RegisterBody();
    }
    if (m_Status.HasOR(Flag::Attack)) return m_State.ChangeState(State::Attacked);
    if (m_Status.HasOR(Flag::Damage)) return m_State.ChangeState(State::Dead);

    m_HitStopTimer.Update();
    const bool hitStop = m_HitStopTimer.isUpdate();
    // While the hit stop runs, the factor 0 holds both the animation and the movement; a speed of
    // 2 over 0.02 seconds otherwise moves the enemy by 0.04.
    const float factor = hitStop ? 0.0f : 1.0f;
    SetAnimationSpeed(factor);
    MoveForward(factor * m_MovingSpeed * Fwk::TimeManager::delta());

    // The Moving flag remembers whether the drive sound has been started, so it is started or
    // stopped only when the hit stop begins or ends, not on each update. Activate clears the flag,
    // so the first moving update starts the sound.
    if (hitStop && m_Status.HasOR(Flag::Moving)) {
        m_Status.Unset(Flag::Moving);
        StopMoveSound();
    } else if (!hitStop && !m_Status.HasOR(Flag::Moving)) {
        m_Status.Set(Flag::Moving);
        m_MoveAudioHandle = PlaySe(ToInt(Utilities::GetSoundIdOfMove(m_EnemyData->id())));
    }
}

void EnemyCharacter::StateMovingExit() {
    if (m_MoveSmokeEffectHandle) m_MoveSmokeEffectHandle->Stop();
    // Stopped here so that a pause from this run does not carry over into the next use.
    m_HitStopTimer.Stop();
    RemoveBoxes();
    StopMoveSound();
}

void EnemyCharacter::StateAttackedEnter() {
    // The last moving update may have left the animation at speed 0.
    SetAnimationSpeed(1);
    m_FinishTimer.SetStartTime(FINISH_SECONDS);
    if (EffectManager::isExistInstance() && StageRoot::isExistInstance()) {
        if (const Ref<Transform>& to = StageRoot::instance().GetLane(m_LaneId).to()) {
            EffectManager::instance().PlayEffectOneShot(EffectTable::ID::QST_LD_LINEBREAK01, to->position());
        }
    }
    PlaySe(ToInt(SeAlias::Id::SE_QUEST_LDEF_LINE_BREAK));
}

void EnemyCharacter::StateAttackedUpdate() {
    // The hit stop no longer applies here, and the boxes are already gone, so the enemy drives on
    // without further contacts.
    MoveForward(m_MovingSpeed * Fwk::TimeManager::delta());
    m_FinishTimer.Update();
    if (m_FinishTimer.IsTimeOut()) m_IsFinishedPlaying = true;
}

void EnemyCharacter::StateDeadEnter() {
    // Finished at once, because the explosion is a one-shot effect that does not hang on this
    // object.
    m_IsFinishedPlaying = true;
    if (EffectManager::isExistInstance()) {
        EffectManager::instance().PlayEffectOneShot(EffectTable::ID::QST_LD_EXPLOSION, m_CachedTransform->position());
    }
    PlaySe(ToInt(Utilities::GetSoundIdOfExplosion(m_EnemyData->id())));
    SetRenderersEnabled(false);
}

void EnemyCharacter::RemoveBoxes() {
    // With the manager alive, RemoveBody also marks its copied list as out of date. Otherwise the
    // handles are disposed directly, which does nothing once their map is gone.
    if (CollisionManager::isExistInstance()) {
        CollisionManager& collisions = CollisionManager::instance();
        collisions.RemoveBody(m_BodyHandle);
        collisions.RemoveHitBox(m_HitHandle);
        collisions.RemoveHitBox(m_HurtHandle);
        return;
    }
    for (auto* handle : {&m_BodyHandle, &m_HitHandle, &m_HurtHandle}) {
        if (*handle) (*handle)->Dispose();
        handle->reset();
    }
}

void EnemyCharacter::StopMoveSound() {
    if (m_MoveAudioHandle) m_MoveAudioHandle->Stop();
    m_MoveAudioHandle.reset();
}

void EnemyCharacter::SetRenderersEnabled(bool enabled) {
    for (const Ref<Renderer>& renderer : m_Renderers) {
        if (renderer) renderer->SetEnabled(enabled);
    }
}

// Contacts --------------------------------------------------------------------------------------------------------

void EnemyCharacter::OnAttacked(const CollisionManager::HitInfo*) {
    // Sets a flag instead of changing state: leaving the moving state would erase boxes from the
    // maps that the pass is walking through.
    if (m_HitPoint > 0) m_Status.Set(Flag::Attack);
}

// Two enemies that touch swap speeds: with 2 behind and 3 in front, or the reverse, each takes the
// speed the other had registered.
void EnemyCharacter::OnCollided(const CollisionManager::HitInfo* hitInfo) {
    if (m_HitPoint < 1 || !hitInfo) return;
    const float speed = hitInfo->movingSpeed;
    // The new speed is compared before it replaces the old one; an enemy that becomes faster gets
    // ratio 1, any other 0.
    if (m_Animator.animator())
        m_Animator.ChangeFloat(AnimatorParameterNameHash::MovingSpeedRatio, speed > m_MovingSpeed ? 1.0f : 0.0f);
    m_MovingSpeed = speed;
    m_Status.Set(Flag::SpeedChanged);
}

void EnemyCharacter::OnDamaged(const CollisionManager::HitInfo* hitInfo) {
    // Hits after the last hit point are ignored, so a defeat is counted once.
    if (m_HitPoint <= 0 || !hitInfo) return;
    m_HitPoint -= hitInfo->hitPointDamage;
    // With 3 hit points, a hit of 2 leaves 1 and brings the hit stop, flash and shake; another 2
    // gives -1 and sets the flag that leads to the Dead state.
    if (m_HitPoint < 1) {
        m_Status.Set(Flag::Damage);
        if (LineDefenseWork* work = LineDefenseWork::instance()) {
            ++work->playStats.enemyDefeatCount;
            work->SetRemainingEnemies();
        }
        return;
    }
    m_HitStopTimer.SetStartTime(hitInfo->hitStopTime);
    // Each hit starts the flash again from the beginning of the curve.
    m_AnimationElapsedTime = 0;
    m_AnimationPlaying = true;
    StartShake();
}

// Looks -----------------------------------------------------------------------------------------------------------

void EnemyCharacter::StartShake() {
    const DataModels::ShakeData* shake = m_EnemyData->shakeData();
    // The interval is a divisor below, so zero or less means no shake.
    if (!shake || shake->intervalTime() <= 0) return;
    m_ShakeInfo.enable = true;
    // Rounded up: 0.25 seconds at intervals of 0.1 give 3 steps, two with a random offset and a
    // last one that clears it.
    m_ShakeInfo.remainingCount = int(std::ceil(shake->durationTime() / shake->intervalTime()));
    // Starting with a full interval elapsed makes the first step come in the next UpdateShake.
    m_ShakeInfo.elapsedTime = m_ShakeInfo.intervalTime = shake->intervalTime();
    m_ShakeInfo.magnitude = shake->magnitude();
    m_ShakeInfo.basePosition = m_CachedTransform->position();
}

void EnemyCharacter::UpdateColor() {
    Color color{NORMAL_TINT, NORMAL_TINT, NORMAL_TINT, 1};
    if (m_AnimationPlaying && m_AnimationCurveData) {
        m_AnimationElapsedTime += Fwk::TimeManager::delta();
        const float a = m_AnimationCurveData->Evaluate(m_AnimationElapsedTime);
        // The curve's value blends from the normal tint at 0 to pure red at 1; at 0.5 green and
        // blue are half the normal tint.
        color = {NORMAL_TINT + (1 - NORMAL_TINT) * a, NORMAL_TINT - NORMAL_TINT * a, NORMAL_TINT - NORMAL_TINT * a, 1};
        // The last value of the curve is still shown in this frame, and the normal tint returns in
        // the next.
        if (m_AnimationElapsedTime >= m_AnimationCurveData->duration()) m_AnimationPlaying = false;
    }
    m_BodyColor = color;
    for (const Ref<Renderer>& renderer : m_Renderers) {
        if (renderer) renderer->overrides().SetColor(COLOR, color);
    }
}

void EnemyCharacter::UpdateShake() {
    if (!m_ShakeInfo.enable) return;
    m_ShakeInfo.elapsedTime += Fwk::TimeManager::delta();
    if (m_ShakeInfo.elapsedTime >= m_ShakeInfo.intervalTime) {
        // Subtracting keeps the remainder: at 0.13 with an interval of 0.1, 0.03 counts towards
        // the next step.
        m_ShakeInfo.elapsedTime -= m_ShakeInfo.intervalTime;
        if (--m_ShakeInfo.remainingCount < 1) {
            // The position is still written below in this frame, so the last step puts the enemy
            // back on its base position.
            m_ShakeOffset = Vec3(0);
            m_ShakeInfo.enable = false;
        } else {
            auto& random = Random::looks();
            const float a = random.Range(-m_ShakeInfo.magnitude, m_ShakeInfo.magnitude);
            const float b = random.Range(-m_ShakeInfo.magnitude, m_ShakeInfo.magnitude);
            // The offset lies along the world's x and y axes, whichever way the enemy faces.
            m_ShakeOffset = Vec3(1, 0, 0) * a + Vec3(0, 1, 0) * b;
        }
    }
    // Set from the stored base instead of added to the current position, so the offsets of
    // successive steps do not add up.
    m_CachedTransform->SetPosition(m_ShakeInfo.basePosition + m_ShakeOffset);
}

}  // namespace App::Sequence::QuestLineDefense
