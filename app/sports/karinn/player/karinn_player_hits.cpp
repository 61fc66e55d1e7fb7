// What the fighter's timelines tell it, the blows it arms and takes, and what they earn.
#include "app/data/alias/se_alias.h"
#include "app/sound/aisac_controller.h"
#include "app/sports/common/character/character_facial_controller.h"
#include "app/sports/common/character/referee_glimbo.h"
#include "app/sports/common/sports_utility.h"
#include "app/sports/karinn/karinn_work.h"
#include "app/sports/karinn/player/karinn_animation_state_name.h"
#include "app/sports/karinn/player/karinn_player.h"
#include "app/sports/karinn/player/karinn_player_control.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "framework/core/utilities.h"
#include "framework/effect/effect_component.h"

namespace App::Sports::Karinn::Player {

namespace {

using Status = KarinnPlayerStatusBit;
using Input = KarinnInputStatusBit;
using Facial = CharacterFacialController::FacialType;
using Notice = KarinnUIOrganizer::PlayNoticeType;
using HitBox = Physics::KarinnPlayerHitBox;
using HurtBox = Physics::KarinnPlayerHurtBox;
namespace Name = AnimationStateName;

// Display time shared by the parry notice and the skill bonus notices.
constexpr float NOTICE_SECONDS = 2;

// Rows follow BlockLevel 0 to 2 and columns follow BodyPart, middle then upper. TakeBlock looks
// entries up with at(), so a new level needs a row here and a wider clamp wherever a BlockLevel is
// made from an int.
constexpr std::array<std::array<int, 2>, 3> BlockStateNameHashes{{
    {Name::BlockMiddle0, Name::BlockUpper0},
    {Name::BlockMiddle1, Name::BlockUpper1},
    {Name::BlockMiddleKiwami, Name::BlockUpperKiwami},
}};
// Rows follow DamageLevel: normal, smash, special stun, special attack. The last two use one
// animation for both body parts, but the column must still exist because TakeHit indexes by body
// part.
constexpr std::array<std::array<int, 2>, 4> DamageStateNameHashes{{
    {Name::DamageMiddle, Name::DamageUpper},
    {Name::DamageSmashMiddle, Name::DamageSmashUpper},
    {Name::DamageSpecialStun, Name::DamageSpecialStun},
    {Name::DamageSpecialAttack, Name::DamageSpecialAttack},
}};

bool IsKiwami(Parameters::Attack attack) {
    return attack == Parameters::Attack::KickKiwami || attack == Parameters::Attack::PunchKiwami;
}

}  // namespace

void KarinnPlayer::LastHitInfo::Initialize(const HitBox& hitBox, BodyPart part, Vec3 at) {
    // Ids are added to the set, not replaced, so every hit box recorded since the last Reset stays
    // known and OnHurtBoxEnter can refuse a second contact from it.
    m_HitBoxIds.insert(hitBox.id);
    // Kept for later: the contact is recorded now, but points and combo are granted when TakeHit
    // calls OnAttackSucceeded.
    m_AttackSuccessEventListener = hitBox.attackSuccessEventListener;
    attack = hitBox.attack;
    // The clamp keeps the value inside the animation table's rows, so a block level of 5 becomes
    // 2. The damage level below is limited to 0 to 3 for the same reason.
    blockLevel = BlockLevel(std::clamp(hitBox.blockLevel, 0, 2));
    blockStunTime = hitBox.blockStunTime;
    damageLevel = DamageLevel(std::clamp(hitBox.damageLevel, 0, 3));
    hitStunTime = hitBox.hitStunTime;
    point = hitBox.point;
    stunCheck = hitBox.stunCheck;
    stunValue = hitBox.stunValue;
    bodyPart = part;
    position = at;
}

void KarinnPlayer::LastHitInfo::Reset() {
    *this = LastHitInfo();
}

void KarinnPlayer::LastHitInfo::OnAttackSucceeded() {
    // A record that holds no listener rewards nobody.
    if (const auto listener = m_AttackSuccessEventListener) listener->OnSucceeded();
}

// The timeline's events --------------------------------------------------------------------------------------------

int KarinnPlayer::NotifyColliderCreate(const ActionData::ColliderParameter& parameter) {
    // Without a collider manager the timeline gets id 0 and no collider is made.
    if (!Physics::KarinnColliderManager::isExistInstance()) return 0;
    const Ref<Transform> found = Fwk::TransformExtensions::FindRecursively(transform(), parameter.parentName);
    // A parent name that is not found falls back to the fighter's own transform, so the box still
    // follows the fighter.
    Physics::KarinnColliderParameter collider({}, m_Work->layers().GetLayer(parameter.boxType, playerIndex()),
                                              found ? found : transform(),
                                              KarinnLayers::GetColliderType(parameter.colliderType), parameter.position,
                                              parameter.rotation, parameter.center, parameter.size);
    const bool grab = KarinnLayers::IsBreakAttack(parameter.boxType);
    if (KarinnLayers::IsHitBox(parameter.boxType)) {
        // A hit box carries its owner, which lets the fighter that is struck find the attacker and
        // ignore its own boxes. Its attack values are filled in later by ArmHitBox.
        collider.option = std::make_shared<HitBox>(this, grab ? HitBox::Type::Grab : HitBox::Type::None);
    } else {
        collider.option = std::make_shared<HurtBox>(grab ? HurtBox::Type::Grab : HurtBox::Type::None);
        // Contact is handled on the hurt box's side, by the fighter being struck. The reference is
        // tested when the trigger fires, as the fighter may be gone by then.
        collider.onTriggerEnterEvent = [self = Ref<KarinnPlayer>(this)](Ref<GameObject> own,
                                                                        Ref<Engine::Collider> other) {
            if (self) self->OnHurtBoxEnter(std::move(own), std::move(other));
        };
    }
    return Physics::KarinnColliderManager::instance().AddCollider(std::move(collider));
}

void KarinnPlayer::NotifyColliderDestroy(int id) {
    if (Physics::KarinnColliderManager::isExistInstance())
        Physics::KarinnColliderManager::instance().RemoveCollider(id);
}

void KarinnPlayer::NotifyColliderStart(int id) {
    if (!Physics::KarinnColliderManager::isExistInstance()) return;
    const auto option = Physics::KarinnColliderManager::instance().ActivateCollider(id);
    // Hit boxes are armed when they become active, not when created, so they take the levels, stun
    // times and point flag that the timeline has set up to this moment. A hurt box fails the cast
    // and needs no arming.
    if (auto* hitBox = dynamic_cast<HitBox*>(option.get())) ArmHitBox(*hitBox);
}

void KarinnPlayer::NotifyColliderFinish(int id) {
    if (Physics::KarinnColliderManager::isExistInstance())
        Physics::KarinnColliderManager::instance().DeactivateCollider(id);
}

void KarinnPlayer::NotifyEffectStart(const ActionData::EffectParameter& parameter) {
    const auto found = m_EffectsById.find(parameter.id);
    if (found == m_EffectsById.end() || !found->second) return;
    const Effect& effect = found->second;
    const Ref<Transform> parent = GetParentTransform(parameter.parentName);
    effect->transform()->SetParent(parent ? parent : transform(), Keep::LocalPose);
    // The effect keeps pace with the animation: a state speed of 1.5 and an effect speed of 2 play
    // it at 3.
    effect->SetSpeed(m_AnimationStateSpeed * parameter.speed);
    // The pose is set before Play so that the effect does not start where it was last used. It is
    // not in the dictionary yet, so the branch for time 0 in NotifyEffectUpdate does the work.
    NotifyEffectUpdate(parameter, 0);
    effect->Play();
    // An older entry for the same parameter is removed first, so a restarted effect is listed
    // once.
    std::erase_if(m_EffectDictionary, [&](const auto& entry) { return entry.first == parameter; });
    m_EffectDictionary.emplace_back(parameter, effect);
}

void KarinnPlayer::NotifyEffectUpdate(const ActionData::EffectParameter& parameter, float normalizedTime) {
    for (const auto& [each, effect] : m_EffectDictionary) {
        if (!(each == parameter) || !effect) continue;
        Vec3 position;
        Quat rotation;
        parameter.GetPositionAndRotation(position, rotation, normalizedTime);
        effect->transform()->SetLocalPosition(position);
        effect->transform()->SetLocalRotation(rotation);
    }
    // Time 0 also reaches the effect through its id, because NotifyEffectStart calls this before
    // adding the entry that the loop above looks for.
    if (normalizedTime == 0) {
        if (const auto found = m_EffectsById.find(parameter.id); found != m_EffectsById.end() && found->second) {
            Vec3 position;
            Quat rotation;
            parameter.GetPositionAndRotation(position, rotation, 0);
            found->second->transform()->SetLocalPosition(position);
            found->second->transform()->SetLocalRotation(rotation);
        }
    }
}

void KarinnPlayer::NotifyEffectFinish(const ActionData::EffectParameter& parameter) {
    // This only ends the tracking of position and rotation; the effect itself is not stopped here.
    std::erase_if(m_EffectDictionary, [&](const auto& entry) { return entry.first == parameter; });
}

void KarinnPlayer::NotifyPlaySound(ActionData::SoundType type, int id) {
    // The type decides how the id is read: as a voice alias for Voice, and as a sound effect for
    // anything else.
    if (type == ActionData::SoundType::Voice) {
        PlayVoiceAll(VoiceAlias::Id(id));
    } else {
        PlaySEAll(id);
    }
}

void KarinnPlayer::NotifyFloat(const std::string& name, float value) {
    // The stun times are only stored here. ArmHitBox copies them into the hit box, so these events
    // must come before the collider starts in order to affect it. Unknown names are ignored.
    if (name == "HitStunTime") {
        m_HitStunTime = value;
    } else if (name == "BlockStunTime") {
        m_BlockStunTime = value;
    } else if (name == "RecoveryTime") {
        m_RecoveryTime = value;
    } else if (name == "HitStopPoint") {
        // OnHit's callback sets the Hit flag, and clearing it here gives one hit stop per landed
        // blow.
        if (m_Status.Test(Status::Hit)) {
            m_Status.Reset(Status::Hit);
            m_HitStopTimer.SetStartTime(value);
            // Gauge and camera shake need an opponent who is really in the Damage state, so a
            // blocked blow brings the hit stop but neither of these.
            if (GetYourself().state() == State::Damage) {
                const Attack attack = m_CurrentAttackStateInfo ? m_CurrentAttackStateInfo->attack : Attack::None;
                AddAttackGauge(attack);
                RequestAttackShake(attack);
            }
        }
        // Recovery begins at this point whether or not the blow landed.
        m_Status.Set(Status::RecoveryPeriod);
    } else if (name == "AnimationLinkTimeOffset") {
        m_AnimationLinkTimeOffset = value;
    } else if (name == "SmashDamageBegin") {
        m_SmashDamage = value;
    } else if (name == "PlayerSpaceRadius") {
        SetSpaceRadius(value);
    } else if (name == "HitBackPoint") {
        if (m_Status.Test(Status::HitBack)) {
            m_Status.Reset(Status::HitBack);
            // With a follow-up attack already chosen, the radius is left alone, though the HitBack
            // flag is still used up.
            if (!m_NextAttackStateInfo) SetSpaceRadius(value);
        }
    }
}

void KarinnPlayer::NotifyInteger(const std::string& name, int value) {
    if (name == "AnimationLinkPoint") {
        m_AnimationLinkPoint = true;
        // The integers come from timeline data, so the ones that become enums are clamped first: a
        // link state of 3 becomes 1. Flags such as ComboInputPeriod treat any nonzero value as on.
        m_AnimationLinkState = AnimationLinkState(std::clamp(value, 0, 1));
    } else if (name == "BlockLevel") {
        m_BlockLevel = BlockLevel(std::clamp(value, 0, 2));
    } else if (name == "ComboInputPeriod") {
        m_Status.SetFlag(Status::ComboInputPeriod, value != 0);
    } else if (name == "DamageLevel") {
        m_DamageLevel = DamageLevel(std::clamp(value, 0, 3));
    } else if (name == "PointValid") {
        m_PointValid = value != 0;
    }
}

void KarinnPlayer::NotifyString(const std::string& name) {
    if (name == "BlockStunPoint") {
        // TakeBlock gives this timer its duration beforehand, and the animation decides with this
        // event when it is started. HitStunPoint does the same for the duration set by TakeHit.
        m_BlockStunTimer.Start();
    } else if (name == "HitStunPoint") {
        m_HitStunTimer.Start();
    } else if (name == "BreakFinish") {
        // GetYourself is used throughout as the opponent, so the finishing effect played here
        // belongs to the fighter being thrown.
        KarinnPlayer& other = GetYourself();
        if (other.m_BreakFinishEffect) other.m_BreakFinishEffect->Play();
        m_Work->SetCameraShake(Camera::CameraShake::BreakAttack);
    } else if (name == "SmashDamageEnd") {
        m_SmashDamage.reset();
    } else if (name == "TurningPoint") {
        m_TurningPoint = true;
    }
}

// Arming and landing -----------------------------------------------------------------------------------------------

void KarinnPlayer::ArmHitBox(HitBox& hitBox) {
    const KarinnParameter& parameter = *m_Work->parameter;
    const bool breakAttack = state() == State::BreakGrab;
    // During a throw the attack is None and the breakAttack flag selects the values instead, so a
    // leftover attack state cannot lend its points to the throw.
    const Attack attack = m_CurrentAttackStateInfo && !breakAttack ? m_CurrentAttackStateInfo->attack : Attack::None;
    int point = 0, score = 0, stun = 0;
    // With PointValid off, the blow still lands and stuns but carries zero points, score and stun
    // value.
    if (m_PointValid) {
        point = parameter.pointParameter.ValueOf(attack, breakAttack);
        score = parameter.scoreParameter.ValueOf(attack, breakAttack);
        stun = parameter.stunParameter.ValueOf(attack, breakAttack);
    }
    DamageLevel level = m_DamageLevel;
    // Only Normal and SpecialStun are raised, as the other two levels have reactions of their own.
    // The change is also written to m_DamageLevel, so boxes armed afterwards stay at Smash until
    // that level is set again.
    if ((level == DamageLevel::Normal || level == DamageLevel::SpecialStun) && point > 0 &&
        m_Work->JudgeInSimulation(*this, point)) {
        // The blow that decides the bout knocks the other away.
        level = m_DamageLevel = DamageLevel::Smash;
    }
    // The four callbacks act on the hit box's owner, in this order: its grab took hold, its own
    // captured state is cancelled, its blow made contact, its blow succeeded. Contact sets only
    // flags and sound, while combo, points and score wait for success, which is reported from
    // TakeHit and not from TakeBlock.
    hitBox.Initialize(
        m_Attack, int(m_BlockLevel), int(level), m_BlockStunTime, m_HitStunTime, point, score, stun, m_StunCheck,
        [](KarinnPlayer& owner) { owner.m_Status.Set(Status::Captured); },
        [](KarinnPlayer& owner) { owner.m_Status.Reset(Status::WasCaptured); },
        [](KarinnPlayer& owner) {
            owner.m_Status.Set(Status::Hit);
            owner.m_Status.Set(Status::HitBack);
            owner.PlayHitSound();
        },
        [](KarinnPlayer& owner, int gained, int earned) {
            owner.AddComboCount();
            owner.AddPoint(gained);
            owner.AddScore(earned);
        });
}

void KarinnPlayer::PlayHitSound() {
    const Attack attack = m_CurrentAttackStateInfo ? m_CurrentAttackStateInfo->attack : Attack::None;
    // An attack of None, as when no attack state is set, falls to the small sound.
    const bool large = IsKiwami(attack) || attack == Attack::Special;
    PlaySEAll(large ? SeAlias::Id::SE_KARINN_HIT_M : SeAlias::Id::SE_KARINN_HIT_S);
}

void KarinnPlayer::OnHurtBoxEnter(Ref<GameObject> own, Ref<Engine::Collider> other) {
    if (!other) return;
    const auto otherOption = Physics::KarinnColliderManager::GetColliderSettingOption(other->gameObject());
    const auto ownOption = Physics::KarinnColliderManager::GetColliderSettingOption(own);
    auto* hitBox = dynamic_cast<HitBox*>(otherOption.get());
    auto* hurtBox = dynamic_cast<HurtBox*>(ownOption.get());
    // Drops contacts that are not a hit box against a hurt box, boxes without an owner, and the
    // fighter's own blows.
    if (!hitBox || !hurtBox || !hitBox->player || hitBox->player.get() == this) return;
    // A box that stays in touch or meets several hurt boxes counts once, until the record is
    // reset.
    if (m_LastHitInfo.Contains(hitBox->id)) return;
    const float h = height();
    const Vec3 me = transform()->position();
    Vec3 contact = other->transform()->position();
    // The contact point is the hit box's position pulled back towards the body: with x = 2 and
    // height 1.6 it stays between 1.2 and 2.8. Vertically only the top is limited, to the
    // fighter's full height.
    contact.x = std::clamp(contact.x, me.x - h / 2, me.x + h / 2);
    contact.y = std::min(contact.y, me.y + h);
    // The topmost headSize of the body counts as Upper. For height 1.6 and headSize 0.3 the border
    // is 1.3 above the feet, so contact at 1.35 is Upper and at 1.2 is Middle.
    const BodyPart part = contact.y - me.y >= h - m_CharacterParameter->headSize ? BodyPart::Upper : BodyPart::Middle;
    KarinnPlayer& attacker = *hitBox->player;
    const auto listener = hitBox->attackHitEventListener;
    if (hitBox->type == HitBox::Type::Grab) {
        // Grab boxes act only on grab hurt boxes, and the matching test further down keeps strikes
        // to ordinary ones.
        if (hurtBox->type != HurtBox::Type::Grab) return;
        // Two grabs cancel out. If A already holds B when B's grab reaches A, A loses Captured
        // here and the listener clears WasCaptured on B, leaving both free.
        if (m_Status.Test(Status::Captured)) {
            m_Status.Reset(Status::Captured);
            if (listener) listener->OnCapturedCancel();
        } else if (!m_Status.Test(Status::Hit)) {
            // Reached only if this fighter has no landed blow pending, so a strike that has
            // already connected beats a grab. The victim gets WasCaptured and the listener sets
            // Captured on the grabber, so the two flags form a pair.
            m_Status.Set(Status::WasCaptured);
            m_LastHitInfo.Initialize(*hitBox, part, contact);
            if (listener) listener->OnCaptured();
        }
        return;
    }
    if (hurtBox->type != HurtBox::Type::None) return;
    m_Status.Set(Status::Damaged);
    m_LastHitInfo.Initialize(*hitBox, part, contact);
    if (listener) listener->OnHit();
    // Striking a fighter who is holding the other breaks the hold: this fighter drops Captured and
    // the attacker's WasCaptured is cleared through the listener.
    if (m_Status.Test(Status::Captured)) {
        m_Status.Reset(Status::Captured);
        if (listener) listener->OnCapturedCancel();
    } else if (m_Status.Test(Status::Hit)) {
        // A trade: both take the blow, neither scores.
        m_LastHitInfo.CancelAttackSuccessEvent();
        // This fighter's Hit flag means its own blow landed first, and that blow is recorded in
        // the attacker's m_LastHitInfo. Both records must be cancelled, or one side would still be
        // paid when its opponent runs TakeHit.
        attacker.m_LastHitInfo.CancelAttackSuccessEvent();
    }
}

void KarinnPlayer::TakeHit() {
    const KarinnParameter& parameter = *m_Work->parameter;
    // This is a reference, not a copy, so values written to m_LastHitInfo below show through it at
    // once.
    const LastHitInfo& hit = m_LastHitInfo;
    KarinnPlayer& attacker = GetYourself();
    // Rewards a special attack on an already stunned fighter. It has to be tested before
    // m_CurrentDamageLevel is overwritten with the new blow's level.
    if (m_CurrentDamageLevel == DamageLevel::SpecialStun && hit.attack == Attack::Special)
        attacker.AddSkillBonus(parameter.scoreParameter.criticalAttackValue, int(Notice::CriticalAttack));
    m_StunValue += hit.stunValue;
    m_CurrentDamageLevel = hit.damageLevel;
    // Stun builds up over several blows and turns a normal one into a special stun. With a maximum
    // of 100, a stored 80 plus 30 gives 110, so the fighter is stunned and the total returns to 0.
    // If the blow has no stun check or is not Normal, the total is kept for a later one.
    if (hit.stunCheck && m_CurrentDamageLevel == DamageLevel::Normal &&
        m_StunValue >= parameter.stunParameter.maxValue) {
        m_StunValue = 0;
        m_CurrentDamageLevel = DamageLevel::SpecialStun;
    }
    ChangeAnimation(DamageStateNameHashes.at(size_t(m_CurrentDamageLevel)).at(size_t(hit.bodyPart)));
    SetFacial(int(Facial::Sad));
    // Being hit ends this fighter's own combo, both in the count and on the HUD.
    m_Points.StopComboTimer();
    m_Work->uiOrganizer.StopCombo(playerIndex());
    m_HitStunTimer.SetStartTime(std::max(hit.hitStunTime, 0.0f), true);
    // Marks the time as used. It must follow the timer setup above, and the max there turns a -1
    // into 0 if no new blow has refilled it.
    m_LastHitInfo.hitStunTime = -1;
    m_StunTimer.SetStartTime(m_CharacterParameter->stunTime);
    m_RecoveryTime = 0;
    DamageLevel effectLevel = hit.damageLevel;
    // A normal blow from a Kiwami attack borrows the smash effect for its looks only; animation,
    // sounds and referee still follow m_CurrentDamageLevel.
    if (effectLevel == DamageLevel::Normal && IsKiwami(hit.attack)) effectLevel = DamageLevel::Smash;
    const auto stunLoop = [this] {
        if (m_DamageSpecialStunLoopEffect) m_DamageSpecialStunLoopEffect->Play();
        // The old loop is stopped before its handle is overwritten, since afterwards nothing here
        // could reach it.
        StopSE(m_DamageSpecialStunLoopAudioHandle);
        m_DamageSpecialStunLoopAudioHandle = PlaySEAll(SeAlias::Id::SE_KARINN_PIYOPIYO);
    };
    switch (effectLevel) {
        case DamageLevel::Normal: PlayEffectAt(m_DamageNormalEffect, hit.position); break;
        case DamageLevel::Smash: PlayEffectAt(m_DamageSmashEffect, hit.position); break;
        case DamageLevel::SpecialAttack: PlayEffectAt(m_DamageSpecialAttackEffect, hit.position); break;
        case DamageLevel::SpecialStun: stunLoop(); break;
    }
    // Covers a stun caused by the accumulated total: the blow itself was not SpecialStun, so the
    // switch played its impact effect and the stun loop is added. A blow that arrived as
    // SpecialStun has already started it.
    if (m_CurrentDamageLevel == DamageLevel::SpecialStun && effectLevel != DamageLevel::SpecialStun) stunLoop();
    if (m_CurrentDamageLevel == DamageLevel::SpecialAttack) {
        // Asks whether this blow's points decide the bout. It must run before OnAttackSucceeded
        // below, which adds the same points to the attacker and would make them count twice.
        if (m_Work->JudgeInSimulation(attacker, hit.point)) {
            PlaySEAll(SeAlias::Id::SE_KARINN_HIT_SP_LAST);
            PlaySEAll(SeAlias::Id::SE_KARINN_CHEER_SP_LAST);
        } else {
            PlaySEAll(SeAlias::Id::SE_KARINN_HIT_SP);
        }
    }
    switch (m_CurrentDamageLevel) {
        case DamageLevel::Normal: CrowdRaise(false); break;
        case DamageLevel::Smash:
        case DamageLevel::SpecialAttack:
            if (const Ref<RefereeGlimbo> referee = m_Work->npcReferee) {
                // The hand depends on who was struck: right when it is player 1, left otherwise.
                if (playerIndex() == 1) {
                    referee->RaiseRightHand();
                } else {
                    referee->RaiseLeftHand();
                }
            }
            CrowdRaise(true);
            PlaySEAll(SeAlias::Id::SE_KARINN_CHEER_DOWN);
            MessageSender::Broadcast(KarinnMessageId::PlayerRefocusDamage);
            break;
        case DamageLevel::SpecialStun: break;
    }
    // Pays the attacker's combo, points and score through the callback set in ArmHitBox. After a
    // trade the event has been cancelled and nothing is added.
    m_LastHitInfo.OnAttackSucceeded();
    SetDamageShake();
    CheckFirstAttack();
}

void KarinnPlayer::PlayEffectAt(const Effect& effect, Vec3 position) {
    if (!effect) return;
    effect->transform()->SetPosition(position);
    // A half turn is added to the rotation the fighter started with, so the effect's direction
    // does not depend on the current pose.
    effect->transform()->SetRotation(m_StartRotation * Quat(0, 0, 1, 0));
    effect->Play();
}

void KarinnPlayer::TakeBlock() {
    const LastHitInfo& hit = m_LastHitInfo;
    ChangeAnimation(BlockStateNameHashes.at(size_t(hit.blockLevel)).at(size_t(hit.bodyPart)));
    SetFacial(int(Facial::Anger));
    // As in TakeHit, a negative time counts as 0, and the stored value becomes -1 once it has been
    // used.
    m_BlockStunTimer.SetStartTime(std::max(hit.blockStunTime, 0.0f), true);
    m_LastHitInfo.blockStunTime = -1;
    // Opens the window in which TryPerfectBlock can turn the block into a parry. Special attacks
    // have a window length of their own.
    m_PerfectBlockingInputTimer.SetStartTime(hit.attack == Attack::Special
                                                 ? m_CharacterParameter->perfectBlockingSpecialAttackInputTime
                                                 : m_CharacterParameter->perfectBlockingInputTime);
    m_Status.Set(Status::PerfectBlockingInputPeriod);
    if (m_GuardEffect) {
        // The viewport's middle is the fallback when there is no main camera.
        float v = 0.5f;
        if (const Ref<Engine::Camera> camera = Engine::Camera::Main()) v = camera->WorldToViewportPoint(hit.position).x;
        const float sign = v < 0.5f ? -1.0f : 1.0f;
        m_GuardEffect->transform()->SetPosition(hit.position);
        // The effect turns further sideways towards the screen's edges: 70 degrees at the middle
        // and 90 at either edge, negative on the left half. For v = 0.75 the sum is 0.25 * 2 * 20
        // + 70 = 80, and for v = 0.25 it is -80.
        m_GuardEffect->transform()->SetRotation(Euler(0, sign * (std::abs(v - 0.5f) * 2 * 20 + 70), 0));
        m_GuardEffect->Play();
    }
    PlaySEAll(SeAlias::Id::SE_KARINN_GUARD);
    m_SpecialAttackGauge.AddValue(GaugeValue(m_CharacterParameter->specialAttackGaugeSetting.block));
}

void KarinnPlayer::TryPerfectBlock() {
    // The parry comes from letting go of the guard while the timer runs; as long as Blocking is
    // held, nothing happens.
    if (!m_PerfectBlockingInputTimer.isUpdate() || m_Control->inputStatus().Test(Input::Blocking)) return;
    // Stopping the timer and closing the period allow one parry per block.
    m_PerfectBlockingInputTimer.Stop();
    m_Status.Reset(Status::PerfectBlockingInputPeriod);
    KarinnPlayer& other = GetYourself();
    other.m_Status.Set(Status::Damaged);
    // The counterblow skips the colliders and is written straight into the opponent's record,
    // reusing the body part and position of the blocked blow. m_PerfectBlockingHitBox must
    // therefore exist and have its hit listener before this runs.
    other.m_LastHitInfo.Initialize(*m_PerfectBlockingHitBox, m_LastHitInfo.bodyPart, m_LastHitInfo.position);
    // Reports contact to this fighter as a collider hit would, setting Hit and HitBack and playing
    // the hit sound.
    m_PerfectBlockingHitBox->attackHitEventListener->OnHit();
    // The notice is shown directly, not through AddSkillBonus, because no score is added at this
    // point.
    m_PlayNoticeTimer.SetStartTime(NOTICE_SECONDS);
    m_Work->uiOrganizer.PlayPlaySkillNotice(playerIndex(), Notice::Parry);
}

// What the fighter earns -------------------------------------------------------------------------------------------

void KarinnPlayer::AddPoint(int value) {
    const auto change = m_Points.AddPoint(value, m_Work->parameter->pointParameter.maxValue);
    if (change.passedTutorialMark) SportsUtility::SendTutorialEvent(KarinnTutorialEvent::PointsPassed);
    // The HUD receives the total and increment that m_Points reports, while the log line below
    // prints the requested value with its sign, so 2 appears as +2.
    m_Work->uiOrganizer.SetPoint(playerIndex(), change.point, change.increment);
    LogScore(fmt::format("ポイント {:+} → {}", value, change.point));
}

void KarinnPlayer::AddScore(int value) {
    m_Points.AddScore(value);
    m_Work->uiOrganizer.SetScore(playerIndex(), score());
}

void KarinnPlayer::AddComboCount() {
    // The connect time goes along with the count, and the result says whether the combo is worth
    // showing. The sound is played in either case.
    const auto change = m_Points.AddComboCount(m_CharacterParameter->comboConnectTime);
    if (change.showCombo) {
        m_Work->uiOrganizer.PlayCombo(playerIndex(), change.count);
    } else {
        m_Work->uiOrganizer.StopCombo(playerIndex());
    }
    PlaySEAll(change.soundId);
}

void KarinnPlayer::AddScoreByPerfectBlocking() {
    // The HUD is refreshed only when the call reports true.
    if (m_Points.AddScoreByPerfectBlocking(m_Work->parameter->scoreParameter))
        m_Work->uiOrganizer.SetScore(playerIndex(), score());
}

void KarinnPlayer::AddSkillBonus(int value, int noticeType) {
    AddScore(value);
    m_PlayNoticeTimer.SetStartTime(NOTICE_SECONDS);
    // Callers pass the notice as an int, which is cast back here, so the value must come from
    // PlayNoticeType.
    m_Work->uiOrganizer.PlayPlaySkillNotice(playerIndex(), Notice(noticeType));
}

void KarinnPlayer::CheckFirstAttack() {
    // -1 means that no blow has landed yet in the bout; any other value ends the chance of this
    // bonus. The method runs on the fighter who was struck, so the bonus goes to the opponent.
    if (m_Work->firstAttackPlayerIndex != -1) return;
    m_Work->firstAttackPlayerIndex = playerIndex();
    GetYourself().AddSkillBonus(m_Work->parameter->scoreParameter.firstAttackValue, int(Notice::FirstAttack));
}

float KarinnPlayer::GaugeValue(const Parameters::KarinnParameterBase::FloatMinMax& pair) const {
    // The gain lies on a min and max pair and depends on the elapsed game time, so the same move
    // can earn a different amount later in the bout.
    return KarinnRules::GetGaugeValue(pair, m_CharacterParameter->specialAttackGaugeTime, m_Work->gameElapsedTime);
}

void KarinnPlayer::AddAttackGauge(Attack attack) {
    const auto& gains = m_CharacterParameter->specialAttackGaugeSetting;
    const Parameters::KarinnParameterBase::FloatMinMax* pair = nullptr;
    switch (attack) {
        case Attack::Kick0: pair = &gains.attackKick0; break;
        case Attack::Kick1: pair = &gains.attackKick1; break;
        case Attack::Kick2: pair = &gains.attackKick2; break;
        case Attack::KickKiwami: pair = &gains.attackKickKiwami; break;
        case Attack::Punch0: pair = &gains.attackPunch0; break;
        case Attack::Punch1: pair = &gains.attackPunch1; break;
        case Attack::Punch2: pair = &gains.attackPunch2; break;
        case Attack::PunchKiwami: pair = &gains.attackPunchKiwami; break;
        // Special and None have no gain, so the pointer stays null and the gauge is left as it is.
        default: break;
    }
    if (pair) m_SpecialAttackGauge.AddValue(GaugeValue(*pair));
}

void KarinnPlayer::RequestAttackShake(Attack attack) {
    using Shake = Camera::CameraShake;
    switch (attack) {
        // The three steps of a kick combo share one shake, as do those of a punch combo; Kiwami
        // and special attacks have their own.
        case Attack::Kick0:
        case Attack::Kick1:
        case Attack::Kick2: m_Work->SetCameraShake(Shake::AttackKick); break;
        case Attack::KickKiwami: m_Work->SetCameraShake(Shake::AttackKickKiwami); break;
        case Attack::Punch0:
        case Attack::Punch1:
        case Attack::Punch2: m_Work->SetCameraShake(Shake::AttackPunch); break;
        case Attack::PunchKiwami: m_Work->SetCameraShake(Shake::AttackPunchKiwami); break;
        case Attack::Special: m_Work->SetCameraShake(Shake::SpecialAttack); break;
        case Attack::None: break;
    }
}

void KarinnPlayer::CrowdRaise(bool smash) {
    const Ref<Sound::AisacController> crowd = m_Work->crowd;
    if (!crowd) return;
    const auto& sound = m_Work->parameter->soundParameter;
    if (smash) {
        // A smash sends the crowd to a fixed level, whatever it was before.
        crowd->AddChangeValueQueue(sound.crowdDamageSmash.value, sound.crowdDamageSmash.time);
    } else {
        crowd->AddChangeValueQueue(
            std::min(crowd->targetAisacValue() + sound.crowdDamageNormal.value, sound.crowdMaxValue),
            sound.crowdDamageNormal.time);
    }
}

}  // namespace App::Sports::Karinn::Player
