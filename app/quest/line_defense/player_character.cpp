/*
 * Runs the defender: it turns touches and box contacts into lane changes, charging, attacks and
 * damage. Collision callbacks only set status bits; the next character update lets the current
 * state act on them and then clears them. The late update moves the current attack's window along
 * with the animation. Activate has to come first, since it supplies the transform, the player
 * data, the boxes and the attacks that the other steps use, and Deactivate gives back what it
 * took. The shared LineDefenseWork receives the camera flags and the count of hits.
 */
#include "app/quest/line_defense/player_character.h"

#include "app/quest/common/effect_manager.h"
#include "app/quest/line_defense/line_defense_work.h"
#include "app/quest/line_defense/stage_root.h"
#include "app/sound/cri_sound_manager.h"
#include "engine/animation/animator.h"
#include "framework/camera/world_root.h"
#include "framework/core/utilities.h"
#include "framework/input/input_organizer.h"

namespace App::Sequence::QuestLineDefense {

REGISTER(PlayerCharacter);

namespace {

using Flag = PlayerCharacter::Status::Flag;
using Quest::EffectManager;
using InputType = Fwk::InputOrganizer::Type;
using FacialType = Sports::CharacterFacialController::FacialType;
constexpr float MOVE_FOLLOW_RATIO = 0.5f;

bool IsFingerOn() {
    // A true result also proves that the input organizer exists, which lets the standing state use
    // its instance without another check.
    return Fwk::InputOrganizer::isExistInstance() && Fwk::InputOrganizer::instance().Is(InputType::Touch);
}

Ref<Quest::EffectHandle> TakeEffect(EffectTable::ID id) {
    return EffectManager::isExistInstance() ? EffectManager::instance().GetEffect(id) : nullptr;
}

void PlayOneShot(EffectTable::ID id, Vec3 position, float speed = 1) {
    if (EffectManager::isExistInstance()) EffectManager::instance().PlayEffectOneShot(id, position, speed);
}

const StageRoot::LaneSetting* CenterLane() {
    if (!StageRoot::isExistInstance()) return nullptr;
    const StageRoot::LaneSetting& lane = StageRoot::instance().GetLane(LaneId::Center);
    // Both ends are checked here, so callers can use `to()` as soon as the pointer is not null.
    return lane.from() && lane.to() ? &lane : nullptr;
}

}  // namespace

/// The defender's boxes: each tells the collision pass when it takes part, its rectangle and what it follows.
class PlayerCharacter::BoxTarget : public HitBox::ITarget {
public:
    explicit BoxTarget(const PlayerCharacter& character) : m_Character(&character) {}
    const Transform& transform() const override { return *m_Character->m_CachedTransform; }

protected:
    static Rect BoxOf(const DataModels::PlayerData::AttackSetting& setting) {
        // An attack without box data gets an empty rectangle.
        return setting.hitBoxData() ? setting.hitBoxData()->rect() : Rect{};
    }
    // Read through the character on every call, so the targets, which are made only once, follow
    // the data of a later Activate.
    const DataModels::PlayerData& data() const { return *m_Character->m_PlayerData; }

    const PlayerCharacter* m_Character;
};

/// Where enemies break the line; it takes part always.
class PlayerCharacter::HurtBoxTarget : public BoxTarget {
public:
    using BoxTarget::BoxTarget;
    // Contacts go on being reported after the defender has fallen; OnDamaged is what ignores them.
    bool active() const override { return true; }
    Rect rect() const override { return data().hurtBox(); }
};

/// The reach in which the defender attacks by itself.
class PlayerCharacter::SpaceBoxTarget : public BoxTarget {
public:
    using BoxTarget::BoxTarget;
    // Closed from the start of an attack until its window closes, so the same enemy in reach does
    // not restart the attack before it has struck.
    bool active() const override { return m_Character->m_IsAlive && m_Character->m_IsAttackEnabled; }
    Rect rect() const override { return data().spaceBox(); }
};

/// The normal short-range attack, held in the right hand.
class PlayerCharacter::HitBoxTarget : public BoxTarget {
public:
    using BoxTarget::BoxTarget;
    bool active() const override { return m_Character->m_IsAlive; }
    Rect rect() const override { return BoxOf(data().attackSetting()); }
    const Transform& transform() const override {
        return m_Character->m_RightHandTransform ? *m_Character->m_RightHandTransform : BoxTarget::transform();
    }
    /// Where the hand would put the point were the body drawn life-size.
    Vec3 TransformPoint(Vec3 local) const override {
        const Vec3 drawn = transform().TransformPoint(local);
        const Ref<Transform>& body = m_Character->m_Body;
        if (!m_Character->m_RightHandTransform || !body) return drawn;
        const Vec3 pivot = body->position();
        // Undoes the enlargement of the body about its own position. Were the scale 2, a point
        // drawn 3 units from the pivot would come back to 1.5 units from it. Without this the
        // reach would grow with the drawn size.
        return pivot + (drawn - pivot) / DRAWN_SCALE;
    }
};

/// The short-range charge attack, about the defender.
class PlayerCharacter::ChargeHitBoxTarget : public BoxTarget {
public:
    using BoxTarget::BoxTarget;
    bool active() const override { return m_Character->m_IsAlive; }
    Rect rect() const override { return BoxOf(data().chargeAttackSetting()); }
};

void PlayerCharacter::SetAnimatorController(std::shared_ptr<AnimatorController> controller) {
    // Inactive children are included because the character may be set up before it is shown.
    m_Animator = Fwk::AnimatorSimple(GetComponentInChildren<Animator>(Inactive::Include), true);
    if (!m_Animator.animator()) return;
    m_Animator.animator()->SetController(std::move(controller));
    m_Animator.animator()->SetApplyRootMotion(false);
}

void PlayerCharacter::Activate(std::shared_ptr<const DataModels::PlayerData> playerData) {
    gameObject()->SetActive(true);
    m_CachedTransform = transform();
    if (!m_Animator.animator())
        m_Animator = Fwk::AnimatorSimple(GetComponentInChildren<Animator>(Inactive::Include), true);
    m_PlayerData = std::move(playerData);
    m_RightHandTransform = Fwk::TransformExtensions::FindRecursively(m_CachedTransform, RIGHT_HAND);
    m_Body = Fwk::TransformExtensions::FindRecursively(m_CachedTransform, BODY_BONE);
    if (m_Body) m_Body->SetLocalScale(Vec3(DRAWN_SCALE));
    // The targets and states are made on the first activation and kept. A set m_HurtTarget
    // therefore also means that the states are registered, which Deactivate relies on.
    if (!m_HurtTarget) {
        m_HurtTarget = std::make_shared<HurtBoxTarget>(*this);
        m_SpaceTarget = std::make_shared<SpaceBoxTarget>(*this);
        m_HitTarget = std::make_shared<HitBoxTarget>(*this);
        m_ChargeHitTarget = std::make_shared<ChargeHitBoxTarget>(*this);
        m_State.Add(State::None);
        ADD_STATES(m_State, (Attack, Enter, Update, Exit), (Damage, Enter, Update), (Charging, Enter, Update, Exit),
                   (Standing, Enter, Update, Exit));
    }
    if (CollisionManager::isExistInstance()) {
        CollisionManager& collisions = CollisionManager::instance();
        // Neither this box nor the next carries hit info: they only report contacts. Their
        // callbacks hold a plain `this`, so the boxes are removed again in Deactivate.
        m_HurtHandle =
            collisions.AddHitBox(CollisionManager::BoxType::PlayerHurt, std::make_shared<HitBox>(*m_HurtTarget),
                                 nullptr, [this](const CollisionManager::HitInfo* info) { OnDamaged(info); });
        m_SpaceHandle =
            collisions.AddHitBox(CollisionManager::BoxType::PlayerSpace, std::make_shared<HitBox>(*m_SpaceTarget),
                                 nullptr, [this](const CollisionManager::HitInfo* info) { OnSpaced(info); });
    }

    const PlayerCharacterId id = m_PlayerData->id();
    m_AreaEffectHandle = TakeEffect(Utilities::GetEffectIdOfSpecialAttackArea(id));
    m_AuraEffectHandle = TakeEffect(Utilities::GetEffectIdOfAura(id));
    m_ChargeEffectHandle = TakeEffect(Utilities::GetEffectIdOfCharge(id));
    if (const StageRoot::LaneSetting* center = CenterLane(); center && m_AreaEffectHandle) {
        // Detached and laid at the end of the centre lane, so the area effect stays put when the
        // defender changes lanes. The aura and charge effects below are attached to the character
        // instead.
        m_AreaEffectHandle->SetParent(nullptr);
        m_AreaEffectHandle->transform()->SetPosition(center->to()->position());
        m_AreaEffectHandle->transform()->SetRotation(center->GetBackwardRotation());
    }
    for (const Ref<Quest::EffectHandle>& handle : {m_AuraEffectHandle, m_ChargeEffectHandle}) {
        if (!handle) continue;
        handle->SetParent(m_CachedTransform);
        handle->ResetPositionAndRotation();
    }

    // Rebuilt on each activation from the current settings. The targets and the cached transform
    // must be in place by now, because the attacks take them over.
    m_AttackWork = BuildAttack(m_PlayerData->attackSetting(), m_HitTarget, false);
    m_ChargeAttackWork = BuildAttack(m_PlayerData->chargeAttackSetting(), m_ChargeHitTarget, true);
    m_IsAlive = true;
    m_IsAttackEnabled = true;
    m_Status = {};
    // Setup runs once per character, however often it is activated.
    if (!m_SetupStarted) {
        m_SetupStarted = true;
        StartTask(Setup());
    }
}

Task PlayerCharacter::Setup() {
    co_await Initialize({.characterId = Utilities::GetCharacterId(m_PlayerData->id())});
    // Reached only when the awaited initialisation has completed, which may be after Activate has
    // returned.
    SetUpdateStart(true);
}

std::unique_ptr<AttackWork> PlayerCharacter::BuildAttack(const DataModels::PlayerData::AttackSetting& setting,
                                                         std::shared_ptr<const HitBox::ITarget> shortTarget,
                                                         bool isCharge) {
    auto hitInfo = std::make_shared<CollisionManager::HitInfo>(setting.attackPower(), setting.hitStopTime());
    Callback<> finished;
    // Only the charge attack has something to end with its window: the area effect that has been
    // showing since charging began.
    if (isCharge) finished = Bind(this, [this] { StopAreaEffect(true); });
    std::unique_ptr<IAttackWork> work;
    // The kind of hit box data decides the kind of attack. Projectile data gives a long-range one,
    // where the target passed in is not used; anything else, null included, gives a short-range
    // box.
    const auto projectile = std::dynamic_pointer_cast<const DataModels::ProjectileData>(setting.m_HitBoxData);
    if (projectile) {
        if (isCharge) {
            work = std::make_unique<LongRangeAttackWork<ChargeFireball>>(projectile, hitInfo, m_CachedTransform,
                                                                         std::move(finished));
        } else {
            work = std::make_unique<LongRangeAttackWork<Fireball>>(projectile, hitInfo, m_CachedTransform,
                                                                   std::move(finished));
        }
    } else {
        work = std::make_unique<ShortRangeAttackWork>(std::move(shortTarget), hitInfo, std::move(finished));
    }
    return std::make_unique<AttackWork>(std::move(work), setting.beginNormalizedTime(), setting.endNormalizedTime());
}

void PlayerCharacter::SetLane(LaneId laneId) {
    // Stored before the checks, so the lane is remembered even when there is no stage to place the
    // character on.
    m_LaneId = laneId;
    if (!StageRoot::isExistInstance()) return;
    const StageRoot::LaneSetting& lane = StageRoot::instance().GetLane(laneId);
    if (!lane.from() || !lane.to()) return;
    m_CachedTransform->SetPosition(lane.to()->position());
    m_CachedTransform->SetRotation(lane.GetBackwardRotation());
}

void PlayerCharacter::SetResult(bool success) {
    // None is registered without steps, so from here on contacts lead to no attack or damage
    // motion.
    m_State.ChangeState(State::None);
    PlayVoiceOf(Utilities::GetVoiceIdOfResult(m_PlayerData->id(), success));
}

void PlayerCharacter::Deactivate() {
    // Comes before the releases below, because the exit steps still use the current attack and the
    // effect handles. The check covers a call before the first Activate, when no states exist.
    if (m_HurtTarget) m_State.ChangeState(State::None);
    if (m_AttackWork) m_AttackWork->Dispose();
    if (m_ChargeAttackWork) m_ChargeAttackWork->Dispose();
    m_AttackWork.reset();
    m_ChargeAttackWork.reset();
    // A plain pointer to one of the two attacks just destroyed, so it must not outlive them.
    m_CurrentAttackWork = nullptr;
    ReleaseEffect(m_ChargeEffectHandle);
    ReleaseEffect(m_AuraEffectHandle);
    ReleaseEffect(m_AreaEffectHandle);
    if (CollisionManager::isExistInstance()) {
        CollisionManager::instance().RemoveHitBox(m_SpaceHandle);
        CollisionManager::instance().RemoveHitBox(m_HurtHandle);
    }
    m_SpaceHandle.reset();
    m_HurtHandle.reset();
    if (gameObject()) gameObject()->SetActive(false);
}

// Detaches the effect first, so that it does not go back to the manager as a child of this
// character. Clearing the caller's handle makes a second release do nothing.
void PlayerCharacter::ReleaseEffect(Ref<Quest::EffectHandle>& handle) {
    if (!handle) return;
    handle->SetParent(nullptr);
    if (EffectManager::isExistInstance()) EffectManager::instance().ReleaseEffect(handle, false);
    handle = nullptr;
}

// Steps -----------------------------------------------------------------------------------------------------------

void PlayerCharacter::OnCharacterUpdate() {
    // The lane is fixed during a charge attack, from the release of the finger until the attack
    // state is left.
    if (!m_IsChargeAttack) UpdateLaneInput();
    m_State.Update();
    // Cleared after the state has seen them, so a contact counts for one update. One that the
    // state does not act on is dropped, not saved for later.
    m_Status.Unset(Flag::Damaged);
    m_Status.Unset(Flag::InSpace);
}

void PlayerCharacter::OnCharacterLateUpdate() {
    if (m_State.currentState() != State::Attack || !m_CurrentAttackWork || !m_Animator.animator()) return;
    // The closing of the window, not the end of the motion, reopens the reach box. An enemy still
    // in reach can thus start the next attack during the rest of this motion.
    if (m_CurrentAttackWork->Update(m_Animator.GetCurrentNormalizedTime())) m_IsAttackEnabled = true;
}

void PlayerCharacter::UpdateLaneInput() {
    if (!Fwk::InputOrganizer::isExistInstance() || !Fwk::InputOrganizer::instance().Is(InputType::TouchDown)) return;
    if (!StageRoot::isExistInstance() || !Fwk::WorldRoot::isExistInstance()) return;
    const Ref<Fwk::MainCamera> mainCamera = Fwk::WorldRoot::instance().mainCamera();
    if (!mainCamera || !mainCamera->camera()) return;
    const Vec2 touch = Fwk::InputOrganizer::instance().GetTouchPosition();
    const Ray ray = mainCamera->camera()->ScreenPointToRay(touch);
    // A ray almost parallel to the ground has no usable crossing, and the division below would
    // blow up.
    if (std::abs(ray.direction.y) < 1e-6f) return;
    // Finds where the touch ray meets the plane y = 0. From a height of 10 with a direction y of
    // -0.5 the factor is 20, and 10 - 0.5 * 20 gives 0.
    const Vec3 ground = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    const LaneId lane = StageRoot::instance().GetLaneId(ground);
    if (lane == m_LaneId) return;

    if (Ref<Quest::EffectHandle> move = TakeEffect(Utilities::GetEffectIdOfMove(m_PlayerData->id()))) {
        Ref<TransformFollower> follower = move->gameObject()->GetOrAddComponent<TransformFollower>();
        // A reused effect that already has a target keeps it. The follower is bound before SetLane
        // below, while the character still stands in the old lane.
        if (!follower->targetTransform()) follower->Initialize(m_CachedTransform, MOVE_FOLLOW_RATIO);
        move->Play();
        // Needs no check for the manager, since an effect could be taken only if it exists.
        EffectManager::instance().ReleaseEffect(move, false);
    }
    PlaySe(ToInt(SeAlias::Id::SE_QUEST_LDEF_MOVE_PLAYER));
    SetLane(lane);
}

void PlayerCharacter::PlayAnimation(StateId state, float speed) {
    // Kept so that the attack state can tell whether the animator has really reached the motion
    // asked for.
    m_CurrentAnimationStateNameHash = state;
    if (!m_Animator.animator()) return;
    m_Animator.ChangeState(state, 0);
    m_Animator.ChangeSpeed(speed);
}

void PlayerCharacter::ChangeFacial(FacialType type) {
    if (facialController()) facialController()->ChangeFacial(type);
}

void PlayerCharacter::StopAreaEffect(bool immediate) {
    if (!m_AreaEffectHandle) return;
    if (immediate) {
        m_AreaEffectHandle->StopImmediate();
    } else {
        m_AreaEffectHandle->Stop();
    }
}

void PlayerCharacter::PlayVoiceOf(VoiceAlias::Id id) {
    // Without a character id there is no voice to play.
    if (characterId() != CharacterAlias::Id::None) PlayVoice(id);
}

// States ----------------------------------------------------------------------------------------------------------

void PlayerCharacter::StateStandingEnter() {
    PlayAnimation(AnimationStateNameHash::StandingLoop, 1);
    ChangeFacial(FacialType::Anger);
    StopAreaEffect(false);
}

void PlayerCharacter::StateStandingUpdate() {
    // Damage goes first, then a held finger, then an enemy in reach, so holding a touch keeps the
    // defender from attacking by itself.
    if (m_Status.HasOR(Flag::Damaged)) return m_State.ChangeState(State::Damage);
    if (IsFingerOn()) {
        // Noted in every held frame, because the charging state only asks whether this finger has
        // been released.
        m_ChargeFinger.Hold(Fwk::InputOrganizer::instance());
        // Started on the first held frame only; restarting it each time would keep it from running
        // out.
        if (!m_SwitchChargingTimer.isUpdate()) {
            m_SwitchChargingTimer.SetStartTime(m_PlayerData->chargeSetting().animationChangingTime());
        }
        m_SwitchChargingTimer.Update();
        if (m_SwitchChargingTimer.IsTimeOut()) m_State.ChangeState(State::Charging);
        return;
    }
    // A short tap leaves nothing behind: the next hold counts from the beginning.
    m_SwitchChargingTimer.Stop();
    if (m_Status.HasOR(Flag::InSpace)) m_State.ChangeState(State::Attack);
}

void PlayerCharacter::StateStandingExit() {
    m_SwitchChargingTimer.Stop();
}

void PlayerCharacter::StateChargingEnter() {
    const PlayerCharacterId id = m_PlayerData->id();
    PlayAnimation(AnimationStateNameHash::Charging, 1);
    m_ChargingFinishTimer.SetStartTime(m_PlayerData->chargeSetting().chargeFinishTime());
    // Outlives the charging state, whose exit does not stop it. Going back to standing or taking
    // damage stops it, and a charge attack ends it when its window closes.
    if (m_AreaEffectHandle) m_AreaEffectHandle->Play();
    if (m_ChargeEffectHandle) m_ChargeEffectHandle->Play();
    m_ChargeAudioHandle = PlaySe(ToInt(Utilities::GetSoundIdOfCharge(id)));
    PlayVoiceOf(Utilities::GetVoiceIdOfCharge(id));
    if (LineDefenseWork* work = LineDefenseWork::instance()) work->cameraZoomMode = true;
}

void PlayerCharacter::StateChargingUpdate() {
    if (m_Status.HasOR(Flag::Damaged)) return m_State.ChangeState(State::Damage);
    m_ChargingFinishTimer.Update();
    // Marks the moment of full charge once, with aura, sound and voice; holding on longer adds
    // nothing.
    if (m_ChargingFinishTimer.IsTimeOutMoment() && m_AuraEffectHandle && !m_AuraEffectHandle->isPlaying()) {
        m_AuraEffectHandle->Play();
        PlaySe(ToInt(Utilities::GetSoundIdOfChargeFinish(m_PlayerData->id())));
        PlayVoiceOf(Utilities::GetVoiceIdOfChargeFinish(m_PlayerData->id()));
    }
    // Lifted, or gone without a release that was seen: lifted behind the pause window or taken by the background.
    if (!Fwk::InputOrganizer::isExistInstance() || !m_ChargeFinger.TakeRelease(Fwk::InputOrganizer::instance())) return;
    // With a finish time of 2 seconds, a release after 1.5 returns to standing and one after 2.1
    // starts the charge attack.
    if (m_ChargingFinishTimer.IsTimeOut()) {
        // Set before the change of state, because StateAttackEnter reads it to choose the attack.
        m_IsChargeAttack = true;
        m_State.ChangeState(State::Attack);
    } else {
        m_State.ChangeState(State::Standing);
    }
}

void PlayerCharacter::StateChargingExit() {
    // Undone here rather than at each transition, so the zoom and the looping charge signs end
    // however charging is left, by release, damage or result.
    if (LineDefenseWork* work = LineDefenseWork::instance()) work->cameraZoomMode = false;
    if (m_ChargeAudioHandle) m_ChargeAudioHandle->Stop();
    m_ChargeAudioHandle.reset();
    if (m_AuraEffectHandle) m_AuraEffectHandle->Stop();
    if (m_ChargeEffectHandle) m_ChargeEffectHandle->Stop();
    m_ChargingFinishTimer.Stop();
}

void PlayerCharacter::StateAttackEnter() {
    const PlayerCharacterId id = m_PlayerData->id();
    const DataModels::PlayerData::AnimationSetting& speeds = m_PlayerData->animationSetting();
    if (m_IsChargeAttack) {
        m_CurrentAttackWork = m_ChargeAttackWork.get();
        PlayAnimation(AnimationStateNameHash::ChargeAttack, speeds.chargeAttackSpeed());
        PlayOneShot(Utilities::GetEffectIdOfSpecialAttack(id), m_CachedTransform->position());
        PlaySe(ToInt(Utilities::GetSoundIdOfSpecialAttack(id)));
        if (characterId() != CharacterAlias::Id::None) {
            m_SpecialAttackAudioHandle = PlayVoice(Utilities::GetVoiceIdOfSpecialAttack(id));
        }
    } else {
        m_CurrentAttackWork = m_AttackWork.get();
        PlayAnimation(AnimationStateNameHash::Attack, speeds.attackSpeed());
        PlaySe(ToInt(Utilities::GetSoundIdOfAttack(id)));
        // A normal attack soon after a charge attack stays silent while the special voice is still
        // playing.
        const bool specialVoicePlaying = m_SpecialAttackAudioHandle && m_SpecialAttackAudioHandle->isPlaying();
        if (!specialVoicePlaying) PlayVoiceOf(Utilities::GetVoiceIdOfAttack(id));
    }
    // Closes the reach box until OnCharacterLateUpdate sees the window close or the state is left.
    m_IsAttackEnabled = false;
}

void PlayerCharacter::StateAttackUpdate() {
    // Tested before damage, unlike in the standing state: once the window has closed, an enemy in
    // reach restarts the attack even if the defender was hit in the same frame.
    if (m_Status.HasOR(Flag::InSpace) && m_IsAttackEnabled) return m_State.ChangeState(State::Attack);
    if (m_Status.HasOR(Flag::Damaged)) return m_State.ChangeState(State::Damage);
    // The time counts only when the animator is in this attack's motion. Otherwise a standing loop
    // left at 1.4 could end the attack before it has begun.
    if (m_Animator.animator() && m_Animator.IsCurrentState(m_CurrentAnimationStateNameHash) &&
        m_Animator.GetCurrentNormalizedTime() >= 1) {
        m_State.ChangeState(State::Standing);
    }
}

void PlayerCharacter::StateAttackExit() {
    // Closes the window of an attack cut short by damage, a restart or the result, so no hit box
    // stays open, and rewinds it for its next use.
    if (m_CurrentAttackWork) m_CurrentAttackWork->Dispose();
    m_IsChargeAttack = false;
    m_IsAttackEnabled = true;
}

void PlayerCharacter::StateDamageEnter() {
    const float speed = m_PlayerData->animationSetting().damageSpeed();
    PlayAnimation(AnimationStateNameHash::Damage, speed);
    ChangeFacial(FacialType::Damage);
    // Played at the speed of the damage motion, so that the two keep pace.
    PlayOneShot(EffectTable::ID::QST_LD_HIT, m_CachedTransform->position(), speed);
    if (const StageRoot::LaneSetting* center = CenterLane()) {
        // The broken line is shown at the centre lane's end, whichever lane the defender stands
        // in.
        PlayOneShot(EffectTable::ID::QST_LD_LINEBREAK00, center->to()->position());
    }
    StopAreaEffect(false);
    PlayVoiceOf(Utilities::GetVoiceIdOfDamage(m_PlayerData->id()));
}

void PlayerCharacter::StateDamageUpdate() {
    // An enemy in reach cuts the damage motion short. A further hit does not restart the motion,
    // though OnDamaged still counts it.
    if (m_Status.HasOR(Flag::InSpace)) return m_State.ChangeState(State::Attack);
    if (m_Animator.animator() && m_Animator.IsCurrentState(AnimationStateNameHash::Damage) &&
        m_Animator.GetCurrentNormalizedTime() >= 1) {
        m_State.ChangeState(State::Standing);
    }
}

// Contacts --------------------------------------------------------------------------------------------------------

void PlayerCharacter::OnDamaged(const CollisionManager::HitInfo*) {
    if (!m_IsAlive) return;
    // Set before the work is looked up, so the damage motion plays even without one.
    m_Status.Set(Flag::Damaged);
    LineDefenseWork* work = LineDefenseWork::instance();
    if (!work) return;
    work->cameraShakeTrigger = true;
    ++work->playStats.playerDeadCount;
    work->SetRemainingPlayers();
    // With a limit of 3, the third hit brings the count to 3 and ends the defender's life. Its
    // Damaged bit is already set, so the last damage can still be shown; later hits are ignored,
    // and the reach and attack boxes stop taking part.
    if (work->playStats.playerDeadCount >= work->ruleData().playerDeadCount()) m_IsAlive = false;
}

void PlayerCharacter::OnSpaced(const CollisionManager::HitInfo*) {
    m_Status.Set(Flag::InSpace);
}

}  // namespace App::Sequence::QuestLineDefense
