/*
 * Plays out a fencer's actions as enter, update and exit steps. Enter records the start position,
 * starts timers and effects and usually pays the gauge; update moves the body, opens and closes
 * the foil's collider and waits for clip and timer; exit switches off what the action turned on,
 * even when it was cut short. Contacts mostly leave status bits and a timestamp, which the guard,
 * the push-back and the rules pick up afterwards. The attacks report a miss before they leave,
 * because their exit clears the bit that the report depends on.
 */
#include "app/data/alias/se_alias.h"
#include "app/sports/common/character/character_facial_controller.h"
#include "app/sports/common/duel/tabsin_util.h"
#include "app/sports/common/effect/effect_parameter.h"
#include "app/sports/fenein/debug/fenein_debug_menu.h"
#include "app/sports/fenein/fenein_work.h"
#include "app/sports/fenein/player/fenein_animation_state_name.h"
#include "app/sports/fenein/player/fenein_player.h"
#include "engine/physics/collider.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"
#include "framework/effect/trail.h"

// What each action state of a fencer does: its steps, charges, lunges, guards, parries, reels and falls.

namespace App::Sports::Fenein::Player {

using namespace AnimationStateName;
using Status = FeneinPlayerStatusBit;
using Se = SeAlias::Id;
using Voice = VoiceAlias::Id;
using State = FeneinPlayer::State;
using Facial = CharacterFacialController::FacialType;

namespace {

// One clock for both the attack start and the moment of being attacked, so that times taken from
// it can be compared.
float GameClock() {
    return Time::time();
}

}  // namespace

// Effects may be absent, and these two helpers let the states play and stop them without checking.
void FeneinPlayer::PlayEffect(const Ref<Fwk::EffectComponent>& effect) const {
    if (effect) effect->Play();
}

void FeneinPlayer::StopEffect(const Ref<Fwk::EffectComponent>& effect) const {
    if (effect) effect->StopImmediate();
}

// Hangs this fencer's effects on the body and leaves them stopped until a state plays them. A
// missing spine, bone root, head or foil is replaced by the fencer's own object, so the effect
// still follows the fencer.
void FeneinPlayer::AttachEffects() {
    const FeneinEffectOrganizer& effects = *m_Work->effectOrganizer;
    const int index = playerIndex();
    const Ref<GameObject> spine = GetNodeObject(NodeType::Spine) ? GetNodeObject(NodeType::Spine) : gameObject();
    const Ref<GameObject> foil = itemInfo().empty() ? gameObject() : itemInfo().at(FeneinWork::ItemIndex).gameObject;
    const Ref<GameObject> boneRoot =
        GetNodeObject(NodeType::BoneRoot) ? GetNodeObject(NodeType::BoneRoot) : gameObject();
    // Attaches one effect and returns it; a null effect or parent skips the setup. The position
    // and rotations are set after the parent, since they override the local pose that the
    // attachment keeps.
    const auto take = [&](Ref<Fwk::EffectComponent> effect, const Ref<GameObject>& parent, Vec3 position,
                          std::optional<Quat> localRotation, bool worldIdentity) {
        if (!effect || !parent) return effect;
        effect->transform()->SetParent(parent->transform(), Keep::LocalPose);
        effect->transform()->SetLocalPosition(position);
        if (localRotation) effect->transform()->SetLocalRotation(*localRotation);
        // Aligns the effect with the world's axes at this moment, whatever way the bone is turned.
        if (worldIdentity) effect->transform()->SetRotation(Quat(1, 0, 0, 0));
        effect->StopImmediate();
        return effect;
    };
    using ID = EffectTable::ID;
    m_GuardEffect = take(effects.GetEffect(ID::F_GUARD, index), gameObject(), guardEffectPos(), guardRotation(), false);
    // One component serves all charges, since a fencer is in one charge state at a time.
    m_ChargeEffect = m_JumpChargeEffect =
        take(effects.GetEffect(ID::CHARGE_LOOP, index), gameObject(), Vec3(0), {}, false);
    m_SweatEffect = take(effects.GetEffect(ID::F_SWEAT, index), m_Head ? m_Head : gameObject(), Vec3(0), {}, false);
    m_SPEffect = take(effects.GetSPEffect(characterId(), index), spine, Vec3(0), {}, true);
    m_SmokeEffect = take(effects.GetEffect(ID::SMOKE_LOOP, index), boneRoot, Vec3(0), {}, true);
    const Quat identity(1, 0, 0, 0);
    m_SuperShineEffect = take(effects.GetEffect(ID::F_SP_OK, index), spine, Vec3(0), identity, false);
    m_SPActionEffect = take(effects.GetEffect(ID::F_SP_ACTION, index), spine, Vec3(0), identity, false);
    m_JumpAttackEffect = take(effects.GetEffect(ID::F_JUMP_ATTACK, index), spine, Vec3(0), identity, false);
    m_SwordEffect = take(effects.GetEffect(ID::F_SWORD, index), foil, Vec3(0), identity, false);
    m_ParadeEffect = take(effects.GetEffect(ID::F_PRADO, index), foil, Vec3(0), identity, false);
}

// The gauge.

void FeneinPlayer::UpdateATBGauge() {
    const float delta = Fwk::TimeManager::delta();
    if (currentState() == State::Guard) {
        UseATBGauge(-(m_CharacterATBParameter->GuardTimeCost * delta));
        return;
    }
    // Sampled before the change, so the effects start on the frame that makes the step attack
    // affordable and not on each frame after it. At a cost of 50, going from 49.5 to 50.5 triggers
    // them; going from 50.5 to 51.5 does not.
    const bool before = canAttackStep();
    m_ATBGauge.IncrementAmount(m_CharacterATBParameter->RecoveryATBAmount * delta);
    if (m_Work->usableSpecial() && !before && canAttackStep()) {
        PlayEffect(m_SuperShineEffect);
        PlayEffect(m_SPActionEffect);
    }
}

// The counterpart of the refill: the special's lasting effect stops on the charge that takes the
// gauge below the step attack's cost.
void FeneinPlayer::UseATBGauge(float amount) {
    const bool before = canAttackStep();
    m_ATBGauge.DecrementAmount(amount);
    if (m_Work->usableSpecial() && before && !canAttackStep()) StopEffect(m_SPActionEffect);
}

// Each refused call plays the feedback again, apart from the sweat, which runs its time out first.
bool FeneinPlayer::CanAttackHigh() {
    if (canAttackHigh()) return true;
    OnCantAction(true);
    return false;
}

bool FeneinPlayer::CanAttackLow() {
    if (canAttackLow()) return true;
    OnCantAction(true);
    return false;
}

bool FeneinPlayer::CanAttackJump() {
    if (canAttackJump()) return true;
    OnCantAction(true);
    return false;
}

bool FeneinPlayer::CanAttackStepHigh() {
    if (canAttackStep()) return true;
    OnCantAction(true);
    return false;
}

// The entry cost was paid when the guard began, so holding it needs just this frame's drain: at 30
// a second and 0.02 s that is 0.6. Running dry gives a plain false, which spares a guard that
// simply ends the refusal sounds.
bool FeneinPlayer::CanGuard() {
    if (currentState() == State::Guard)
        return m_ATBGauge.CanDecrement(m_CharacterATBParameter->GuardTimeCost * Fwk::TimeManager::delta());
    if (canGuard()) return true;
    OnCantAction(true);
    return false;
}

void FeneinPlayer::OnCantAction(bool /*failed*/) {
    // Without a layout the gauge flash is skipped, but the voice, sound and sweat still play.
    if (const auto layout = m_Work->uiOrganizer().layout()) {
        if (const auto gauge = IsUser() ? layout->ownActionGuage() : layout->opponentActionGauge())
            gauge->DrawFailuer();
    }
    PlayVoice(Voice::MISS02);
    PlaySe(Se::SE_FENEIN_NOACTION);
    PlaySweatEffect();
}

// The flag makes repeated refusals harmless to the timer: the sweat lasts 1.5 s from the first
// one. SweatUpdate has to run each frame to end it.
void FeneinPlayer::PlaySweatEffect() {
    if (m_SweatEffectRequest) return;
    m_SweatEffectRequest = true;
    PlayEffect(m_SweatEffect);
    m_SweatTimer.SetStartTime(1.5f);
}

void FeneinPlayer::SweatUpdate() {
    if (!m_SweatEffectRequest) return;
    m_SweatTimer.Update();
    if (!m_SweatTimer.IsTimeOut()) return;
    m_SweatEffectRequest = false;
    StopEffect(m_SweatEffect);
}

// The contacts' entry points.

void FeneinPlayer::OnClash(bool hitBack, float hitBackDistance) {
    if (hitBack) {
        m_HitBackDistance = hitBackDistance;
        m_StatusBit.Set(Status::HitBack);
    }
    m_StatusBit.Set(Status::Clash);
}

void FeneinPlayer::OnBePushOut(float hitBackDistance) {
    m_HitBackDistance = hitBackDistance;
    m_StatusBit.Set(Status::HitBack);
}

// The guard compares this time with justGuardTime to tell a well-timed release from a failed
// guard.
void FeneinPlayer::OnUnderAttack() {
    m_StatusBit.Set(Status::UnderAttack);
    m_UnderAttackTimeStamp = GameClock();
}

void FeneinPlayer::ForceChangeDamageFace() {
    if (facialController()) facialController()->ChangeFacial(Facial::Damage, 0.73f);
}

// Freezes the clip at its pose. While the bit is set, StateGuardUpdate holds back the rules'
// transitions, though a failed guard still goes through.
void FeneinPlayer::HitStop() {
    if (m_Animator.animator()) m_Animator.ChangeSpeed(0);
    m_StatusBit.Set(Status::HitStoping);
}

// Turns frames into the clip's normalized time. If an attack counted 60 frames, a window of 15 to
// 30 would hold for times above 0.25 and up to 0.5.
bool FeneinPlayer::IsActiveFrame(int minFrame, int maxFrame) const {
    float t = ClipNormalizedTime();
    // A looping clip counts on past 1, so 2.3 is read as 0.3. A clip that does not loop keeps its
    // value and falls outside a window that ends within the attack.
    if (t > 1 && m_Animator.animator() && m_Animator.animator()->GetCurrentState().loop) t -= std::floor(t);
    const float frames = float(FeneinConstants::AttackTotalFrame);
    return float(minFrame) / frames < t && t <= float(maxFrame) / frames;
}

// The high clip serves AttackHigh, AttackStep and Repost, so the state has to tell them apart; a
// repost uses the high attack's frames. The jump's window is the remaining case, so callers check
// first that an attack clip is current.
std::pair<int, int> FeneinPlayer::HitWindow() const {
    const FeneinParameter::FeneinCharacterParameter& p = *m_CharacterParameter;
    if (IsClipCurrent(ATTACK_HIGH)) {
        if (currentState() == State::AttackStep) return {p.attackStepHitMinFrame, p.attackStepHitMaxFrame};
        return {p.attackHighHitMinFrame, p.attackHighHitMaxFrame};
    }
    if (IsClipCurrent(ATTACK_LOW)) return {p.attackLowHitMinFrame, p.attackLowHitMaxFrame};
    return {p.attackJumpHitMinFrame, p.attackJumpHitMaxFrame};
}

std::pair<int, int> FeneinPlayer::ClashWindow() const {
    const FeneinParameter::FeneinCharacterParameter& p = *m_CharacterParameter;
    if (IsClipCurrent(ATTACK_HIGH)) {
        if (currentState() == State::AttackStep) return {p.attackStepClashMinFrame, p.attackStepClashMaxFrame};
        return {p.attackHighClashMinFrame, p.attackHighClashMaxFrame};
    }
    if (IsClipCurrent(ATTACK_LOW)) return {p.attackLowClashMinFrame, p.attackLowClashMaxFrame};
    return {p.attackJumpClashMinFrame, p.attackJumpClashMaxFrame};
}

// True outside the three attack clips, so during a lunge's step clip MightToggleHitCollider keeps
// the foil's collider on. The window applies once the thrust is current.
bool FeneinPlayer::IsActiveHitFrame() const {
    if (!IsClipCurrent(ATTACK_HIGH) && !IsClipCurrent(ATTACK_LOW) && !IsClipCurrent(ATTACK_JUMP)) return true;
    const auto [min, max] = HitWindow();
    return IsActiveFrame(min, max);
}

// A clash needs an attack clip, hence false where IsActiveHitFrame says true.
bool FeneinPlayer::IsActiveClashFrame() const {
    if (!IsClipCurrent(ATTACK_HIGH) && !IsClipCurrent(ATTACK_LOW) && !IsClipCurrent(ATTACK_JUMP)) return false;
    const auto [min, max] = ClashWindow();
    return IsActiveFrame(min, max);
}

bool FeneinPlayer::IsActiveDokiDokiHitFrame() const {
    const FeneinParameter::FeneinCharacterParameter& p = *m_CharacterParameter;
    if (IsClipCurrent(ATTACK_HIGH)) {
        if (currentState() == State::AttackStep)
            return IsActiveFrame(p.attackStepDokiDokiMinFrame, p.attackStepDokiDokiMaxFrame);
        return IsActiveFrame(p.attackHighDokiDOkiMinFrame, p.attackHighDokiDokiMaxFrame);
    }
    if (IsClipCurrent(ATTACK_LOW)) return IsActiveFrame(p.attackLowDokiDokiMinFrame, p.attackLowDokiDokiMaxFrame);
    if (IsClipCurrent(ATTACK_JUMP)) return IsActiveFrame(p.attackJumpDokiDokiMinFrame, p.attackJumpDokiDokiMaxFrame);
    return false;
}

void FeneinPlayer::SetHurtEnabled(bool enabled) {
    if (m_HurtCollider) m_HurtCollider->SetEnabled(enabled);
}

// Run each frame of an attack. A failed attack keeps the collider off even inside its hit window.
void FeneinPlayer::MightToggleHitCollider() {
    SetHurtEnabled(!m_StatusBit.Test(Status::FailedAttack) && IsActiveHitFrame());
}

// Sends at most one miss per armed attack. Clearing the bit matters for the low attack, which
// calls this on each frame of its recovery.
void FeneinPlayer::OnMightAttackMiss() {
    if (!m_StatusBit.Test(Status::DetectAttackMiss)) return;
    m_StatusBit.Reset(Status::DetectAttackMiss);
    FeneinAttackMissMessageData miss(playerIndex());
    MessageSender::Broadcast(miss);
}

// Movement on the piste.

void FeneinPlayer::PushOutUpdate() {
    if (m_StatusBit.Test(Status::HitBack)) {
        m_StatusBit.Reset(Status::HitBack);
        m_PushOutBeginPos = transform()->position();
        m_StatusBit.Set(Status::HitBacking);
        m_PushOutBackTimer.SetStartTime(m_CharacterParameter->pushOutBackDuration);
    }
    if (!m_StatusBit.Test(Status::HitBacking)) return;
    // Against the facing direction from the start point: a fencer facing +x with a distance of 0.5
    // and a rate of 0.4 stands 0.2 to the left of it. There is no clamp here, so a push can carry
    // a fencer over the line for CheckLineOut to find.
    SetPositionX(m_PushOutBeginPos - GetForwardDirection() * m_HitBackDistance * m_PushOutBackTimer.GetAddTimeRate());
    m_PushOutBackTimer.Update();
    if (m_PushOutBackTimer.IsTimeOut()) m_StatusBit.Reset(Status::HitBacking);
}

// The two fencers have their own line tests. The fencer is either sent to Down or held within the
// clamp.
void FeneinPlayer::CheckLineOut() {
    const State state = currentState();
    // These states have already settled the point; without this return a fencer lying beyond the
    // line would enter Down again on each frame and repeat the line-out message.
    if (state == State::Down || state == State::Win || state == State::Lose) return;
    const Vec3 position = transform()->position();
    const bool out = IsUser() ? FeneinMetaDataManager::IsUserCharacterLineOutPos(position)
                              : FeneinMetaDataManager::IsComCharacterLineOutPos(position);
    if (out) {
        m_State.ChangeState(State::Down);
        return;
    }
    SetPositionX(ClampPostion(position));
}

void FeneinPlayer::StateReadyEnter() {
    if (m_Animator.animator()) m_Animator.ChangeState(READY_LOOP);
}

void FeneinPlayer::StateIdleUpdate() {
    TryTransition();
}

// The movement amount is per second: 2 with a frame of 0.02 s moves 0.04.
void FeneinPlayer::StateMoveForwardUpdate() {
    SetPositionX(ClampPostion(transform()->position() +
                              GetForwardDirection() * m_CharacterParameter->movementAmount * Time::deltaTime()));
    if (m_CurrentStateTransitioner) {
        const State next = m_CurrentStateTransitioner->TryTransition();
        // Changing to the state already running would start it afresh, so an unchanged answer is
        // dropped.
        if (next != currentState()) m_State.ChangeState(next);
    }
}

// Unlike the forward move this one does not clamp its target; whether the fencer has left the
// piste is for CheckLineOut to decide.
void FeneinPlayer::StateMoveBackwardUpdate() {
    SetPositionX(transform()->position() -
                 GetForwardDirection() * m_CharacterParameter->movementAmount * Time::deltaTime());
    if (m_CurrentStateTransitioner) {
        const State next = m_CurrentStateTransitioner->TryTransition();
        if (next != currentState()) m_State.ChangeState(next);
    }
}

// The update places the body relative to this start, so it must be taken before the first move.
void FeneinPlayer::StateMoveForwardStepEnter() {
    m_BeginPos = transform()->position();
    PlaySe(Se::SE_FENEIN_FOOT_STEP);
    if (m_SmokeEffect) m_SmokeEffect->transform()->SetLocalRotation(Quat(1, 0, 0, 0));
    PlayEffect(m_SmokeEffect);
}

void FeneinPlayer::StateMoveForwardStepUpdate() {
    // During the cross-fade the time could still be that of a finished clip, and a value of 1
    // would throw the body the full step at once.
    if (!IsClipSettled(FORWARD_STEP)) return;
    // The clip drives the distance: an amount of 1.5 at time 0.4 puts the fencer 0.6 ahead of the
    // start. The cap stops the body at the full step.
    SetPositionX(ClampPostion(m_BeginPos + GetForwardDirection() * m_CharacterParameter->stepMovementAmount *
                                               std::min(ClipNormalizedTime(), 1.0f)));
    const State next = m_CurrentStateTransitioner ? m_CurrentStateTransitioner->TryTransition() : State::Idle;
    // A high attack may break into the step at any point, from wherever the body has got to. Other
    // answers are dropped, and the step ends in Idle.
    if (next == State::AttackHighCharge) {
        m_State.ChangeState(next);
    } else if (IsClipFinished(FORWARD_STEP)) {
        m_State.ChangeState(State::Idle);
    }
}

void FeneinPlayer::StateMoveForwardStepExit() {
    StopEffect(m_SmokeEffect);
}

void FeneinPlayer::StateMoveBackwardStepEnter() {
    m_BeginPos = transform()->position();
    PlaySe(Se::SE_FENEIN_FOOT_STEP);
}

// A back step runs to its end before the rules are asked, so even a high attack waits for the clip
// here.
void FeneinPlayer::StateMoveBackwardStepUpdate() {
    if (!IsClipSettled(BACK_STEP)) return;
    SetPositionX(m_BeginPos - GetForwardDirection() * m_CharacterParameter->stepMovementAmount *
                                  std::min(ClipNormalizedTime(), 1.0f));
    if (!IsClipFinished(BACK_STEP)) return;
    const State next = m_CurrentStateTransitioner ? m_CurrentStateTransitioner->TryTransition() : State::Idle;
    m_State.ChangeState(next == State::AttackHighCharge ? next : State::Idle);
}

// Charges.

void FeneinPlayer::StateAttackHighChargeEnter() {
    m_ChargeTimer.SetStartTime(m_CharacterParameter->attackHighChargeDuration);
    PlayEffect(m_ChargeEffect);
    oneShot = false;
}

// The timer runs from the start, alongside the clip. A duration shorter than the clip therefore
// ends the charge before the loop clip is needed.
void FeneinPlayer::StateAttackHighChargeUpdate() {
    if (!oneShot && IsClipFinished(CHARGE)) {
        oneShot = true;
        ChangeAnimation(CHARGE_LOOP);
    }
    m_ChargeTimer.Update();
    if (m_ChargeTimer.IsTimeOut()) m_State.ChangeState(State::AttackHigh);
}

void FeneinPlayer::StateAttackHighChargeExit() {
    StopEffect(m_ChargeEffect);
}

void FeneinPlayer::StateAttackJumpChargeEnter() {
    m_ChargeTimer.SetStartTime(m_CharacterParameter->attackJumpChargeDuration);
    PlayEffect(m_JumpChargeEffect);
    oneShot = false;
}

// Same course as the high charge with its own duration, ending in AttackJump.
void FeneinPlayer::StateAttackJumpChargeUpdate() {
    if (!oneShot && IsClipFinished(CHARGE)) {
        oneShot = true;
        ChangeAnimation(CHARGE_LOOP);
    }
    m_ChargeTimer.Update();
    if (m_ChargeTimer.IsTimeOut()) m_State.ChangeState(State::AttackJump);
}

void FeneinPlayer::StateAttackJumpChargeExit() {
    StopEffect(m_JumpChargeEffect);
}

// The step attack is paid for here rather than when it strikes, so a charge that gets interrupted
// has already cost its price.
void FeneinPlayer::StateChargeEnter() {
    PlaySe(Se::SE_FENEIN_SPECIAL);
    StartEmit(0.2f);
    m_ChargeTimer.SetStartTime(m_CharacterParameter->attackStepChargeDuration);
    m_SpecialCutInTimer.SetStartTime(0.19f);
    oneShot = oneShot2 = false;
    PlayEffect(m_ChargeEffect);
    UseATBGauge(-m_CharacterATBParameter->AttackStepOneShotCost);
}

void FeneinPlayer::StateChargeUpdate() {
    // Once the loop clip has replaced CHARGE, the finish test can no longer answer for it, so the
    // latch remembers that the charge clip ended.
    const bool chargeEnded = oneShot || IsClipFinished(CHARGE);
    if (!oneShot && chargeEnded) {
        oneShot = true;
        ChangeAnimation(CHARGE_LOOP);
    }
    m_SpecialCutInTimer.Update();
    // The cut-in runs on its own timer, 0.19 s after entry, whether or not the charge clip has
    // ended.
    if (!oneShot2 && m_SpecialCutInTimer.IsTimeOut()) {
        oneShot2 = true;
        if (facialController()) facialController()->Rewind();
        FeneinSpecialCutInMessageData cutIn(playerIndex());
        MessageSender::Broadcast(cutIn);
    }
    // The charge duration starts after the clip, unlike in the other two charges: a clip of 0.5 s
    // and a duration of 0.3 s make 0.8 s here.
    if (!chargeEnded) return;
    m_ChargeTimer.Update();
    if (m_ChargeTimer.IsTimeOut()) m_State.ChangeState(State::AttackStep);
}

void FeneinPlayer::StateChargeExit() {
    StopEmit(0.2f);
    StopEffect(m_ChargeEffect);
}

// Lunges.

void FeneinPlayer::LungeEnter() {
    m_AttackStartTime = GameClock();
    m_BeginPos = transform()->position();
    ChangeAnimation(FORWARD_STEP, m_CharacterParameter->attackStepMotionStepSpeed);
    // The clip's length in seconds at 60 frames a second: 30 frames at speed 1.5 take 20 frames'
    // time, about 0.33 s. The speed must not be 0.
    m_StepTimer.SetStartTime(FrameCountOf(FORWARD_STEP) / SpeedOf(FORWARD_STEP) / 60.0f);
    if (m_SmokeEffect) m_SmokeEffect->transform()->SetLocalRotation(Quat(1, 0, 0, 0));
    PlayEffect(m_SmokeEffect);
    oneShot = false;
}

// Slides the body along a curve from the start point and, part-way through the step clip, blends
// into the thrust. The slide goes on under the thrust until the timer ends, after which further
// calls hold the body at the end of the curve.
bool FeneinPlayer::LungeUpdate(float distance, VoiceAlias::Id voice, bool playSe) {
    const float progress = m_CharacterParameter->stepAttackAnimationCurve.Evaluate(m_StepTimer.GetAddTimeRate());
    SetPositionX(ClampPostion(m_BeginPos + GetForwardDirection() * distance * progress));
    // The clip check keeps another clip's time from setting off the thrust; the latch lets it
    // start once per lunge.
    if (!oneShot && IsClipCurrent(FORWARD_STEP) &&
        ClipNormalizedTime() >= m_CharacterParameter->attackStepTransitionAttackMotionNormalizedTime) {
        oneShot = true;
        ChangeAnimation(ATTACK_HIGH, m_CharacterParameter->attackStepMotionAttackSpeed, 0.2f, 0.2f,
                        m_CharacterParameter->attackStepAttackMotionStartNormalizedTime);
        StopEffect(m_SmokeEffect);
        PlayVoice(voice);
        // AttackHigh passes false because it has already played this sound on entry; AttackStep
        // leaves it to this point.
        if (playSe) PlaySe(Se::SE_FENEIN_ATTACK);
        return true;
    }
    m_StepTimer.Update();
    return !m_StepTimer.IsTimeOut();
}

// FailedAttack is cleared here because a leftover bit would keep the collider off for the whole
// attack.
void FeneinPlayer::StateAttackHighEnter() {
    LungeEnter();
    m_StatusBit.Reset(Status::FailedAttack);
    // Arms the miss report, which is sent if the bit is still set when the attack ends.
    m_StatusBit.Set(Status::DetectAttackMiss);
    m_AttackStunTimer.SetStartTime(m_CharacterParameter->attackHighStunDuration);
    PlayEffect(m_SwordEffect);
    SetHurtEnabled(true);
    UseATBGauge(-m_CharacterATBParameter->AttackHighOneShotCost);
    PlayVoice(Voice::ACTION01);
    PlaySe(Se::SE_FENEIN_ATTACK);
}

void FeneinPlayer::StateAttackHighUpdate() {
    MightToggleHitCollider();
    // The stun timer does not count while the lunge runs. After that the state waits for both the
    // timer and the thrust clip, whichever ends later.
    if (LungeUpdate(m_CharacterParameter->attackHighStepDistance, Voice::ACTION04, false)) return;
    m_AttackStunTimer.Update();
    if (!m_AttackStunTimer.IsTimeOut() || !IsClipFinished(ATTACK_HIGH)) return;
    // Must come before the transition, since leaving the state clears DetectAttackMiss and no miss
    // would be sent.
    OnMightAttackMiss();
    TryTransition();
}

// Also runs when a hit or clash cuts the attack short; the miss bit is then dropped without a
// report, and the foil stops being able to touch.
void FeneinPlayer::StateAttackHighExit() {
    m_StatusBit.Reset(Status::DetectAttackMiss);
    m_StatusBit.Reset(Status::StunAttack);
    SetHurtEnabled(false);
    StopEffect(m_SmokeEffect);
}

// Nothing is charged here, because StateChargeEnter has already taken the cost.
void FeneinPlayer::StateAttackStepEnter() {
    LungeEnter();
    m_StatusBit.Set(Status::DetectAttackMiss);
    if (trail())
        trail()->Play(Effect::EffectParameter::GetTrailName(characterId()), m_CharacterParameter->attackStepTrailTime);
    StopEffect(m_SPActionEffect);
    PlayEffect(m_SPEffect);
    m_AttackStunTimer.SetStartTime(m_CharacterParameter->attackStepStunDuration);
    SetHurtEnabled(true);
}

void FeneinPlayer::StateAttackStepUpdate() {
    MightToggleHitCollider();
    if (LungeUpdate(m_CharacterParameter->attackStepStepDistance, Voice::ACTION04, true)) return;
    m_AttackStunTimer.Update();
    if (!m_AttackStunTimer.IsTimeOut() || !IsClipFinished(ATTACK_HIGH)) return;
    OnMightAttackMiss();
    TryTransition();
}

void FeneinPlayer::StateAttackStepExit() {
    m_StatusBit.Reset(Status::DetectAttackMiss);
    SetHurtEnabled(false);
    if (trail()) trail()->StopImmediate();
    StopEffect(m_SmokeEffect);
    StopEffect(m_SPEffect);
}

// A repost costs nothing and does not arm the miss report.
void FeneinPlayer::StateRepostEnter() {
    LungeEnter();
    // Covers the gap less this fencer's reach, so that the thrust arrives in range: 3.0 apart with
    // a reach of 1.8 gives a lunge of 1.2.
    m_MoveDistance = m_Work->metaDataManager->characterDistance() -
                     m_Work->metaDataManager->GetAttackRangeDistance(playerIndex(), 0);
}

void FeneinPlayer::StateRepostUpdate() {
    // Read before LungeUpdate, which may set the latch; comparing the two finds the very frame on
    // which the thrust begins.
    const bool switching = !oneShot;
    const bool running = LungeUpdate(m_MoveDistance, Voice::ACTION05, false);
    // A repost does not follow the hit window: its collider goes on with the thrust and stays on
    // until the state is left.
    if (switching && oneShot) SetHurtEnabled(true);
    // Once the thrust has begun, the clip alone decides the end, and the step timer no longer
    // holds the state.
    if (running && !oneShot) return;
    if (IsClipFinished(ATTACK_HIGH)) TryTransition();
}

void FeneinPlayer::StateRepostExit() {
    SetHurtEnabled(false);
    StopEffect(m_SmokeEffect);
}

// The two effect bits are latches for the update, so they have to be cleared before each jump.
void FeneinPlayer::StateAttackJumpEnter() {
    m_AttackStartTime = GameClock();
    m_StatusBit.Reset(Status::EndJumpEffect);
    m_StatusBit.Reset(Status::PlayedSwordEffect);
    m_StatusBit.Set(Status::DetectAttackMiss);
    PlayEffect(m_JumpAttackEffect);
    m_JumpAttackEffectTimer.SetStartTime(m_Parameter->characterGeneralParameter.jumpEffectEndTime);
    // Times the sword effect to the frame at which the jump's hit window opens.
    m_SwordEffectTimer.SetStartTime(TabsinUtil::Frame2FixedDuration(m_CharacterParameter->attackJumpHitMinFrame));
    UseATBGauge(-m_CharacterATBParameter->AttackJumpOneShotCost);
    PlayVoice(Voice::ACTION03);
    PlaySe(Se::SE_FENEIN_ATTACK);
}

void FeneinPlayer::StateAttackJumpUpdate() {
    MightToggleHitCollider();
    m_SwordEffectTimer.Update();
    // The timer stays run out after its moment, so the bit keeps the effect from being started
    // again on later frames.
    if (!m_StatusBit.Test(Status::PlayedSwordEffect) && m_SwordEffectTimer.IsTimeOut()) {
        m_StatusBit.Set(Status::PlayedSwordEffect);
        PlayEffect(m_SwordEffect);
    }
    m_JumpAttackEffectTimer.Update();
    if (!m_StatusBit.Test(Status::EndJumpEffect) && m_JumpAttackEffectTimer.IsTimeOut()) {
        m_StatusBit.Set(Status::EndJumpEffect);
        StopEffect(m_JumpAttackEffect);
    }
    if (!IsClipFinished(ATTACK_JUMP)) return;
    OnMightAttackMiss();
    TryTransition();
}

// The jump effect is stopped here as well, for a jump that ends before the effect's own timer.
void FeneinPlayer::StateAttackJumpExit() {
    m_StatusBit.Reset(Status::DetectAttackMiss);
    SetHurtEnabled(false);
    StopEffect(m_JumpAttackEffect);
}

void FeneinPlayer::StateAttackLowEnter() {
    m_AttackStartTime = GameClock();
    m_StatusBit.Set(Status::DetectAttackMiss);
    m_AttackStunTimer.SetStartTime(m_CharacterParameter->attackLowStunDuration);
    UseATBGauge(-m_CharacterATBParameter->AttackLowOneShotCost);
    PlayVoice(Voice::ACTION02);
}

// The recovery starts when the clip ends: a clip of 0.5 s and a stun of 0.3 s hold the fencer for
// about 0.8 s. StunAttack is set for that tail, and the miss goes out on its first frame.
void FeneinPlayer::StateAttackLowUpdate() {
    MightToggleHitCollider();
    if (!IsClipFinished(ATTACK_LOW)) return;
    OnMightAttackMiss();
    m_AttackStunTimer.Update();
    m_StatusBit.Set(Status::StunAttack);
    if (m_AttackStunTimer.IsTimeOut()) TryTransition();
}

void FeneinPlayer::StateAttackLowExit() {
    m_StatusBit.Reset(Status::DetectAttackMiss);
    m_StatusBit.Reset(Status::StunAttack);
    SetHurtEnabled(false);
}

// Guards, parries and reels.

void FeneinPlayer::StateGuardEnter() {
    m_FailedGuard = false;
    m_GuardAudioHandle = PlaySEAll(ToInt(Se::SE_FENEIN_BARRIER));
    PlayEffect(m_GuardEffect);
    UseATBGauge(-m_CharacterATBParameter->GuardOneShotCost);
}

// A guard succeeds by being let go soon after the blow. With a justGuardTime of 0.2 and a blow at
// 10.0, still guarding at 10.2 is a failure, while a release at 10.1 is a success for
// StateGuardExit to announce.
void FeneinPlayer::StateGuardUpdate() {
    const float justGuardTime = m_Parameter->characterGeneralParameter.justGuardTime;
    if (m_StatusBit.Test(Status::UnderAttack) && GameClock() - m_UnderAttackTimeStamp >= justGuardTime) {
        m_StatusBit.Reset(Status::UnderAttack);
        // Has to be set before the state change, because StateGuardExit reads it to leave the
        // sound and effect alone.
        m_FailedGuard = true;
        m_State.ChangeState(State::FailedGuard);
        return;
    }
    if (!m_CurrentStateTransitioner) return;
    const State next = m_CurrentStateTransitioner->TryTransition();
    // A hit stop holds the guard in place until its bit is cleared.
    if (next != State::None && next != State::Guard && !m_StatusBit.Test(Status::HitStoping)) m_State.ChangeState(next);
}

void FeneinPlayer::StateGuardExit() {
    // On a failed guard the barrier lingers, and StateFailedGuardUpdate or its exit ends it.
    if (m_FailedGuard) return;
    StopSE(m_GuardAudioHandle);
    StopEffect(m_GuardEffect);
    const float justGuardTime = m_Parameter->characterGeneralParameter.justGuardTime;
    if (m_StatusBit.Test(Status::UnderAttack) && GameClock() - m_UnderAttackTimeStamp <= justGuardTime) {
        m_StatusBit.Reset(Status::UnderAttack);
        FeneinSuccessGuardMessageData guard(playerIndex());
        MessageSender::Broadcast(guard);
        m_PlayNoticeTimer.SetStartTime(2);
    }
}

// Asks for a push through the HitBack bit, as a contact would, and PushOutUpdate carries it out.
void FeneinPlayer::StateFailedGuardEnter() {
    m_HitBackDistance = m_Parameter->characterGeneralParameter.failedGuardHitBackDistance;
    m_StatusBit.Set(Status::HitBack);
    MessageSender::Broadcast(FeneinMessageId::FailedGuard);
    m_FailedGuardTimer.SetStartTime(m_Parameter->characterGeneralParameter.disapearGuardTimeOnFailed);
}

// The barrier vanishes part-way, while the state lasts until its clip ends and then goes to Idle
// without asking the rules.
void FeneinPlayer::StateFailedGuardUpdate() {
    m_FailedGuardTimer.Update();
    if (m_FailedGuardTimer.IsTimeOutMoment()) {
        StopSE(m_GuardAudioHandle);
        StopEffect(m_GuardEffect);
    }
    if (IsClipFinished(FAILED_GUARD)) m_State.ChangeState(State::Idle);
}

// Repeats the stop for a state left before the barrier's timer ran out.
void FeneinPlayer::StateFailedGuardExit() {
    StopSE(m_GuardAudioHandle);
    StopEffect(m_GuardEffect);
}

void FeneinPlayer::StateParadeEnter() {
    PlayVoice(characterId() == CharacterAlias::Id::Jexon ? Voice::SUCCESS02 : Voice::SUCCESS01);
    PlaySe(Se::SE_FENEIN_PRAD);
    // The parameter is scaled by 100: a setting of 0.3 gives back 30.
    m_ATBGauge.IncrementAmount(m_Parameter->characterGeneralParameter.atbIncrementWhenParade * 100);
    PlayEffect(m_ParadeEffect);
    MessageSender::Broadcast(FeneinMessageId::SuccessParade);
}

// Needs rules for this state, as the transitioner is used without a null check; the same holds for
// BeParade and Clash.
void FeneinPlayer::StateParadeUpdate() {
    if (IsClipFinished(PRAD)) m_State.ChangeState(m_CurrentStateTransitioner->TryTransition());
}

void FeneinPlayer::StateBeParadeEnter() {
    m_BeParadeStunTimer.SetStartTime(m_CharacterParameter->beParadeStunDurtion);
    // Takes a share of what is left, not a fixed cost: at a rate of 0.25 a gauge of 80 is charged
    // 20.
    UseATBGauge(-m_ATBGauge.CurrentAmount() * m_Parameter->characterGeneralParameter.atbDecrementRateWhenBeParade);
    PlayEffect(m_SweatEffect);
    PlayVoice(Voice::MISS03);
}

// The stun is added after the clip rather than running beside it, and Clash works the same way.
void FeneinPlayer::StateBeParadeUpdate() {
    if (!IsClipFinished(BALANCE_BREAK)) return;
    m_BeParadeStunTimer.Update();
    if (m_BeParadeStunTimer.IsTimeOut()) m_State.ChangeState(m_CurrentStateTransitioner->TryTransition());
}

// Clears the request and the timer along with the effect, so a refusal right afterwards can start
// the sweat anew.
void FeneinPlayer::StateBeParadeExit() {
    m_SweatEffectRequest = false;
    m_SweatTimer.Reset();
    StopEffect(m_SweatEffect);
}

void FeneinPlayer::StateClashEnter() {
    m_ClashStunTimer.SetStartTime(m_CharacterParameter->clashStunDurtion);
    m_StepTimer.SetStartTime(FrameCountOf(BALANCE_BREAK) / SpeedOf(BALANCE_BREAK) / 60.0f);
    m_BeginPos = transform()->position();
    PlaySE(ToInt(Se::SE_FENEIN_IRON));
}

void FeneinPlayer::StateClashUpdate() {
    if (!IsClipFinished(BALANCE_BREAK)) return;
    m_ClashStunTimer.Update();
    if (m_ClashStunTimer.IsTimeOut()) m_State.ChangeState(m_CurrentStateTransitioner->TryTransition());
}

// Drops a push that has not been picked up yet. One already under way runs on HitBacking and
// continues.
void FeneinPlayer::StateClashExit() {
    m_StatusBit.Reset(Status::HitBack);
}

// The point's reactions.

void FeneinPlayer::DamageEnter(int hash) {
    m_PushOutBeginPos = transform()->position();
    m_PushOutBackTimer.SetStartTime(FrameCountOf(hash) / 60.0f);
}

// Slides the loser back along a curve, then waits for the clip. The hash must be the clip that the
// state plays, or the finish test would not come true.
void FeneinPlayer::DamageUpdate(int hash) {
    const float progress = m_CharacterParameter->hitBackAnimationCurve.Evaluate(m_PushOutBackTimer.GetAddTimeRate());
    SetPositionX(m_PushOutBeginPos - GetForwardDirection() * m_CharacterParameter->damageHitBackDistance * progress);
    m_PushOutBackTimer.Update();
    if (!IsClipFinished(hash)) return;
    // The deciding touch, or the debug switch, ends with a fall; an ordinary touch ends with the
    // losing pose.
    m_State.ChangeState(m_Work->metaDataManager->isGameSet() || oneShotPlay ? State::Down : State::Lose);
}

void FeneinPlayer::StateDamageHighEnter() {
    DamageEnter(DAMAGE_HIGH);
}

void FeneinPlayer::StateDamageHighUpdate() {
    DamageUpdate(DAMAGE_HIGH);
}

// The low hit borrows the failed guard's clip, for both the slide's length and the end of the
// state.
void FeneinPlayer::StateDamageLowEnter() {
    DamageEnter(FAILED_GUARD);
}

void FeneinPlayer::StateDamageLowUpdate() {
    DamageUpdate(FAILED_GUARD);
}

void FeneinPlayer::StateGuardBreakEnter() {
    // Fetched with index 0 whichever fencer breaks, so it is attached afresh to this one before it
    // plays.
    m_GuardBreakEffect = m_Work->effectOrganizer->GetEffect(EffectTable::ID::F_GUARDBREAK, 0);
    if (m_GuardBreakEffect) {
        m_GuardBreakEffect->transform()->SetParent(transform(), Keep::LocalPose);
        m_GuardBreakEffect->transform()->SetLocalPosition(guardEffectPos());
        m_GuardBreakEffect->transform()->SetLocalRotation(guardRotation());
        m_GuardBreakEffect->Play();
    }
    StopEffect(m_GuardEffect);
    DamageEnter(DAMAGE_HIGH);
    PlaySe(Se::SE_FENEIN_GUARDBREAK);
}

void FeneinPlayer::StateGuardBreakUpdate() {
    DamageUpdate(DAMAGE_HIGH);
}

void FeneinPlayer::StateGuardBreakExit() {
    StopEffect(m_GuardBreakEffect);
}

void FeneinPlayer::StateDownEnter() {
    m_StatusBit.Reset(Status::DownAnimationEnd);
    if (!FeneinDebugMenu::notStopPlay()) {
        FeneinMessageData lineOut(FeneinMessageId::LineOut);
        lineOut.pointType = ActionEfficacyType::SuccessPushOut;
        // The point goes to the other fencer: when the user, index 0, falls, index 1 scores.
        lineOut.getPointPlayerIndex = IsUser() ? 1 : 0;
        MessageSender::Broadcast(lineOut);
    }
    PlayVoice(Voice::MISS01);
    PlaySe(Se::SE_FENEIN_DOWN);
}

void FeneinPlayer::StateDownUpdate() {
    // The bit marks that the loop clip has taken over; without it the end of the fall would be
    // handled more than once. Win and Lose use their own bits in the same way.
    if (m_StatusBit.Test(Status::DownAnimationEnd) || !IsClipFinished(DOWN)) return;
    m_StatusBit.Set(Status::DownAnimationEnd);
    ChangeAnimation(DOWN_LOOP);
}

void FeneinPlayer::StateWinEnter() {
    m_StatusBit.Reset(Status::HappyAnimationEnd);
}

void FeneinPlayer::StateWinUpdate() {
    if (m_StatusBit.Test(Status::HappyAnimationEnd) || !IsClipFinished(HAPPY)) return;
    m_StatusBit.Set(Status::HappyAnimationEnd);
    ChangeAnimation(HAPPY_LOOP);
}

void FeneinPlayer::StateLoseEnter() {
    m_StatusBit.Reset(Status::SadAnimationEnd);
}

void FeneinPlayer::StateLoseUpdate() {
    if (m_StatusBit.Test(Status::SadAnimationEnd) || !IsClipFinished(SAD)) return;
    m_StatusBit.Set(Status::SadAnimationEnd);
    ChangeAnimation(SAD_LOOP);
}

// Puts the fencer back at the starting place, whatever the last point did to the position.
void FeneinPlayer::StateResultWaitEnter() {
    StopEffect(m_SPActionEffect);
    transform()->SetPosition(m_OriginPos);
    if (m_Animator.animator()) m_Animator.ChangeState(WAIT_LOOP);
}

}  // namespace App::Sports::Fenein::Player
