// The fighter's sixteen states and their transitions.
#include "app/data/alias/se_alias.h"
#include "app/sports/common/character/character_facial_controller.h"
#include "app/sports/common/character/character_spring_bone_controller.h"
#include "app/sports/common/effect/effect_parameter.h"
#include "app/sports/karinn/karinn_work.h"
#include "app/sports/karinn/player/karinn_animation_state_name.h"
#include "app/sports/karinn/player/karinn_player.h"
#include "app/sports/karinn/player/karinn_player_control.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"
#include "framework/effect/trail.h"

namespace App::Sports::Karinn::Player {

namespace {

using Status = KarinnPlayerStatusBit;
using Input = KarinnInputStatusBit;
using Facial = CharacterFacialController::FacialType;
namespace Name = AnimationStateName;
using State = KarinnPlayer::State;
using Attack = KarinnPlayer::Attack;
using Info = KarinnPlayer::AttackStateInfo;

constexpr int VOICE_CHARGED = 1110;
constexpr float EMIT_SECONDS = 0.2f;
// Blend length that LinkAnimation falls back on when no time offset was given.
constexpr float LINK_FADE = 0.1f;

// The last field becomes m_StunCheck in StateAttackEnter. It is set for the third blow of each
// chain, for both Kiwami blows and for the special.
const Info AttackStateInfo_Kick0{Attack::Kick0, Name::AttackKick0, false};
const Info AttackStateInfo_Kick1{Attack::Kick1, Name::AttackKick1, false};
const Info AttackStateInfo_Kick2{Attack::Kick2, Name::AttackKick2, true};
const Info AttackStateInfo_KickKiwami{Attack::KickKiwami, Name::AttackKickKiwami, true};
const Info AttackStateInfo_Punch0{Attack::Punch0, Name::AttackPunch0, false};
const Info AttackStateInfo_Punch1{Attack::Punch1, Name::AttackPunch1, false};
const Info AttackStateInfo_Punch2{Attack::Punch2, Name::AttackPunch2, true};
const Info AttackStateInfo_PunchKiwami{Attack::PunchKiwami, Name::AttackPunchKiwami, true};
const Info AttackStateInfo_Special{Attack::Special, Name::SpecialAttack, true};
// Indexed by m_KickCount in UpdateComboChain, which refuses a count of 3 or more, so that limit
// and the length of both chains must change together.
const std::array<const Info*, 3> AttackStateInfos_Kick{&AttackStateInfo_Kick0, &AttackStateInfo_Kick1,
                                                       &AttackStateInfo_Kick2};
const std::array<const Info*, 3> AttackStateInfos_Punch{&AttackStateInfo_Punch0, &AttackStateInfo_Punch1,
                                                        &AttackStateInfo_Punch2};

}  // namespace

// Each entry names the handlers its state has, so a new Enter, Update or Exit must be listed here
// too. PostGame has no Update and therefore never moves on by itself.
void KarinnPlayer::RegisterStates() {
    ADD_STATES(m_State, (PreGame, Enter, Update), (PostGame, Enter), (Refocus, Enter, Update),
               (Attack, Enter, Update, Exit), (BreakGrab, Enter, Update, Exit), (BreakAttack, Enter, Update, Exit),
               (BreakDamage, Enter, Update, Exit), (Block, Enter, Update, Exit), (Damage, Enter, Update, Exit),
               (Standing, Enter, Update, Exit), (BlockStanding, Enter, Update), (Charging, Enter, Update, Exit),
               (StepBack, Enter, Update, Exit), (StepForward, Enter, Update, Exit), (WalkBack, Enter, Update),
               (WalkForward, Enter, Update));
}

// Handles what the bout or the other fighter forces on this one, in falling priority: refocus,
// result, throwing, being thrown, being struck. True tells the calling Update to skip its own
// transitions. The refocus and throw bits are requests and are cleared as they are taken, while
// the result bits stay set.
bool KarinnPlayer::ChangeStateByPlayerStatus() {
    if (m_Status.Test(Status::GameRefocus)) {
        m_Status.Reset(Status::GameRefocus);
        m_State.ChangeState(State::Refocus);
        return true;
    }
    if (m_Status.Test(Status::ResultWin) || m_Status.Test(Status::ResultLose)) {
        m_State.ChangeState(State::PostGame);
        return true;
    }
    if (m_Status.Test(Status::BreakAttack)) {
        m_Status.Reset(Status::BreakAttack);
        m_State.ChangeState(State::BreakAttack);
        return true;
    }
    if (m_Status.Test(Status::BreakDamage)) {
        m_Status.Reset(Status::BreakDamage);
        m_State.ChangeState(State::BreakDamage);
        return true;
    }
    if (m_Status.Test(Status::Damaged)) {
        // GetYourself() is the other fighter, the one StartBreakAttack sends the throw's damage
        // to, so the bonus for breaking a grab with a blow goes to the striker. The state has to
        // be read before it changes to Damage.
        if (state() == State::BreakGrab) {
            GetYourself().AddSkillBonus(m_Work->parameter->scoreParameter.counterBreakValue,
                                        int(KarinnUIOrganizer::PlayNoticeType::CounterBreak));
        }
        m_State.ChangeState(State::Damage);
        return true;
    }
    // A captured fighter reports true without changing state. That freezes it where it is, since
    // callers take no input while this holds, until the bit is cleared.
    return m_Status.Test(Status::WasCaptured);
}

// The first row whose guard and input both pass wins, so the order of a table is its priority when
// several inputs are set in one frame.
bool KarinnPlayer::ScanStateChangeInfos(std::span<const StateChangeInfo> rows) {
    const KarinnInputStatus& input = m_Control->inputStatus();
    for (const StateChangeInfo& row : rows) {
        if (row.isEnabledTo && !(this->*row.isEnabledTo)()) continue;
        if (!input.Test(row.bit)) continue;
        // The attack is queued before the change of state because the Exit of the state being left
        // moves it to m_CurrentAttackStateInfo, where StateAttackEnter reads it. A row without an
        // attack empties the queue, so an old blow cannot carry over.
        m_NextAttackStateInfo = row.attackStateInfo ? std::optional(*row.attackStateInfo) : std::nullopt;
        // Runs before the change so that a link set by SetAnimationLink is already there when the
        // next Enter picks between linking and changing.
        if (row.onDecided) (this->*row.onDecided)();
        m_State.ChangeState(row.state);
        return true;
    }
    return false;
}

void KarinnPlayer::ApplyStateSpeed(int hash) {
    m_AnimationStateSpeed = m_AnimationSpeed ? m_AnimationSpeed->SpeedOf(hash) : 1.0f;
}

// Starts a clip afresh. The hash is kept because IsAnimationFinished asks about that clip, and the
// turning point is cleared so that a mark left by the last clip does not count for this one.
void KarinnPlayer::ChangeAnimation(int hash) {
    m_TurningPoint = false;
    m_FinishStateNameHash = hash;
    if (m_Animator.animator()) m_Animator.ChangeState(hash, 0);
    if (m_ActionPlayer) m_ActionPlayer->Play(hash, true);
    ApplyStateSpeed(hash);
}

// Blends into a clip instead of cutting to it, and uses up the link flag so that it serves a
// single change. Unlike ChangeAnimation it does not start m_ActionPlayer.
void KarinnPlayer::LinkAnimation(int hash) {
    const float t = m_AnimationLinkTimeOffset;
    m_AnimationLinkPoint = false;
    m_TurningPoint = false;
    m_FinishStateNameHash = hash;
    if (m_Animator.animator()) {
        if (t > 0) {
            // The offset is split 40 to 60 between the two arguments: an offset of 0.5 passes 0.2
            // and 0.3.
            m_Animator.LinkState(hash, t - 0.6f * t, 0.6f * t);
        } else {
            m_Animator.LinkState(hash, LINK_FADE, 0);
        }
    }
    ApplyStateSpeed(hash);
}

void KarinnPlayer::ChangeOrLinkAnimation(int hash) {
    if (m_AnimationLinkPoint) {
        LinkAnimation(hash);
    } else {
        ChangeAnimation(hash);
    }
}

// Without an animator this stays false, so a state that waits for its clip's end is then left by
// status or input alone.
bool KarinnPlayer::IsAnimationFinished() const {
    return m_Animator.animator() && m_Animator.IsCurrentStateFinish(m_FinishStateNameHash);
}

// Asks for the next ChangeOrLinkAnimation to blend. The zero offset makes LinkAnimation use
// LINK_FADE rather than an offset left from an earlier link.
void KarinnPlayer::SetAnimationLink() {
    m_AnimationLinkPoint = true;
    m_AnimationLinkTimeOffset = 0;
}

// Moves the queued blow into place. With nothing queued the current one becomes empty too, which
// StateAttackExit uses to tell whether another blow follows.
void KarinnPlayer::TakeQueuedAttack() {
    m_CurrentAttackStateInfo = m_NextAttackStateInfo;
    m_NextAttackStateInfo.reset();
}

void KarinnPlayer::SetFacial(int facialType) {
    if (facialController()) facialController()->ChangeFacial(Facial(facialType));
}

// Scaled by the frame's time, so the gain does not depend on the frame rate. Standing, standing
// guard and both walks call it once per update, even in the frame that leaves the state.
void KarinnPlayer::AddGaugePerSecond() {
    m_SpecialAttackGauge.AddValue(GaugeValue(m_CharacterParameter->specialAttackGaugeSetting.valuePerSecond) *
                                  Fwk::TimeManager::delta());
}

// Callers may repeat this on each frame while their clip stays finished. Once the game is over it
// sends nothing, so the fighters are not called back to their marks.
void KarinnPlayer::BroadcastRefocus() {
    if (!m_Status.Test(Status::GameOver)) MessageSender::Broadcast(KarinnMessageId::GameRefocus);
}

// Before and after the bout ---------------------------------------------------------------------------------------

void KarinnPlayer::StatePreGameEnter() {
    ChangeAnimation(Name::PreGameStandingLoop);
    transform()->SetPosition(m_StartPosition);
    transform()->SetRotation(m_StartRotation);
}

// Takes one cue per frame, so a bow and a stance set together play on successive frames.
// GamePlayable is looked at last and is not cleared here; it starts the bout once no other cue is
// waiting.
void KarinnPlayer::StatePreGameUpdate() {
    if (m_Status.Test(Status::Bow)) {
        m_Status.Reset(Status::Bow);
        ChangeAnimation(Name::PreGameBow);
    } else if (m_Status.Test(Status::Stance)) {
        m_Status.Reset(Status::Stance);
        ChangeAnimation(Name::PreGameStance);
        SetFacial(int(Facial::Anger));
    } else if (m_Status.Test(Status::GamePlayable)) {
        m_State.ChangeState(State::Standing);
    }
}

void KarinnPlayer::StatePostGameEnter() {
    // Any entry without ResultWin is shown as a loss.
    const bool won = m_Status.Test(Status::ResultWin);
    ChangeAnimation(won ? Name::ResultWin : Name::ResultLose);
    SetFacial(int(won ? Facial::Laugh : Facial::Sad));
    m_SpecialAttackGauge.Clear();
    // Disabled after it is emptied, as the result leaves no further use for the gauge.
    m_SpecialAttackGauge.SetEnabled(false);
    transform()->SetPosition(m_StartPosition);
    transform()->SetRotation(m_StartRotation);
}

// Puts the fighter back on its mark between exchanges. Stun is kept, so the face shows whether it
// has reached the tired value.
void KarinnPlayer::StateRefocusEnter() {
    m_Status.Reset(Status::RefocusDamage);
    ChangeAnimation(Name::PreGameStandingLoop);
    SetFacial(int(m_StunValue < m_Work->parameter->stunParameter.tiredValue ? Facial::Anger : Facial::Tired));
    if (springBoneController()) springBoneController()->CalmDown();
    // StopComboTimer closes the window silently: UpdateComboTimer then returns false and never
    // reports the end. The HUD's chain must therefore be stopped by hand on the next line.
    m_Points.StopComboTimer();
    m_Work->uiOrganizer.StopCombo(playerIndex());
    transform()->SetPosition(m_StartPosition);
    transform()->SetRotation(m_StartRotation);
}

void KarinnPlayer::StateRefocusUpdate() {
    if (m_Status.Test(Status::Stance)) {
        m_Status.Reset(Status::Stance);
        ChangeAnimation(Name::PreGameStance);
    } else if (m_Status.Test(Status::GamePlayable)) {
        m_State.ChangeState(State::Standing);
    }
}

// Attacks ----------------------------------------------------------------------------------------------------------

void KarinnPlayer::StateAttackEnter() {
    // Kick0 stands in when no attack was handed over. The choice is written back so that
    // StateAttackExit can tell which blow is ending.
    const Info attack = m_CurrentAttackStateInfo.value_or(AttackStateInfo_Kick0);
    m_CurrentAttackStateInfo = attack;
    // Blends when StateAttackExit or the state before has asked for a link, which is how the blows
    // of a chain flow into one another.
    ChangeOrLinkAnimation(attack.animationStateNameHash);
    SetFacial(int(Facial::Anger));
    if (attack.attack == Attack::Special) {
        StartEmit(EMIT_SECONDS);
        if (m_SpecialAttackEffect) {
            m_SpecialAttackEffect->SetSpeed(m_AnimationSpeed ? m_AnimationSpeed->SpeedOf(Name::SpecialAttack) : 1);
            m_SpecialAttackEffect->Play();
        }
        // The gauge is spent as the special starts, so a special that is interrupted is still paid
        // for.
        m_SpecialAttackGauge.Clear();
    }
    m_PointValid = true;
    m_Attack = attack.attack;
    m_StunCheck = attack.stun;
}

// A queued blow cuts in from the turning point on; one queued earlier waits for that point, and
// one queued later is taken on the next update. With nothing queued the clip plays out and the
// fighter returns to Standing. Re-entering Attack relies on its Exit to move the queued blow into
// place.
void KarinnPlayer::StateAttackUpdate() {
    if (ChangeStateByPlayerStatus()) return;
    if (m_TurningPoint && m_NextAttackStateInfo) {
        m_State.ChangeState(State::Attack);
    } else if (IsAnimationFinished()) {
        m_State.ChangeState(m_NextAttackStateInfo ? State::Attack : State::Standing);
    } else {
        UpdateComboChain();
    }
}

// Queues at most one follow-up, and only while the blow's input period is open. Kicks and punches
// are counted apart, so a chain can mix them; when both inputs are set the kick wins.
void KarinnPlayer::UpdateComboChain() {
    if (m_NextAttackStateInfo || !m_Status.Test(Status::ComboInputPeriod)) return;
    const KarinnInputStatus& input = m_Control->inputStatus();
    const std::array<const Info*, 3>* chain = nullptr;
    int* count = nullptr;
    if (input.Test(Input::AttackKick)) {
        chain = &AttackStateInfos_Kick;
        count = &m_KickCount;
    } else if (input.Test(Input::AttackPunch)) {
        chain = &AttackStateInfos_Punch;
        count = &m_PunchCount;
    }
    // With m_KickCount at 1, a kick queues Kick1 and raises the count to 2, and the next queues
    // Kick2 and raises it to 3. Further kicks are then refused until the count is reset, as
    // StateStandingEnter does.
    if (!chain || *count >= 3) return;
    m_NextAttackStateInfo = *chain->at(size_t(*count));
    ++*count;
}

void KarinnPlayer::StateAttackExit() {
    m_HitStopTimer.Stop();
    m_StunCheck = false;
    // Has to come before TakeQueuedAttack, which replaces the blow that is ending with the next
    // one.
    if (m_CurrentAttackStateInfo && m_CurrentAttackStateInfo->attack == Attack::Special) {
        StopEmit(EMIT_SECONDS);
        if (m_SpecialAttackEffect) m_SpecialAttackEffect->Stop();
    }
    TakeQueuedAttack();
    // After the move, the current info is the follow-up. If there is one, its clip is to blend in;
    // if not, no link is asked for.
    if (m_CurrentAttackStateInfo) SetAnimationLink();
    // Cleared on every way out, including a blow taken in mid-attack, so that the next blow starts
    // with no open input period and no hit on record.
    m_Status.Reset(Status::ComboInputPeriod);
    m_Status.Reset(Status::Hit);
    m_Status.Reset(Status::HitBack);
}

// The grab and the throw -------------------------------------------------------------------------------------------

void KarinnPlayer::StateBreakGrabEnter() {
    ChangeOrLinkAnimation(Name::BreakGrab);
    SetFacial(int(Facial::Anger));
    // A grab is not one of the blows, so the attack left from the last Attack state must not stay
    // in force.
    m_Attack = Attack::None;
    m_DamageLevel = DamageLevel::Normal;
    m_PointValid = true;
    m_StunCheck = false;
}

void KarinnPlayer::StateBreakGrabUpdate() {
    if (ChangeStateByPlayerStatus()) return;
    // Catching the other is not enough: the throw waits for the clip's turning point. A capture
    // made after that point still starts the throw, provided the clip is running.
    if (m_TurningPoint && m_Status.Test(Status::Captured)) StartBreakAttack();
    if (IsAnimationFinished()) m_State.ChangeState(State::Standing);
}

void KarinnPlayer::StateBreakGrabExit() {
    // A grab that ends without its throw (it caught the other after its turning point, or was struck first) lets the
    // other go, as a cancelled grab does; otherwise the other would stand frozen for the rest of the bout.
    if (m_Status.Test(Status::Captured)) GetYourself().m_Status.Reset(Status::WasCaptured);
    m_Status.Reset(Status::Captured);
}

void KarinnPlayer::StartBreakAttack() {
    // Cleared before the grab state ends so that StateBreakGrabExit does not release the other
    // fighter, who stays held until StateBreakDamageEnter. The held fighter can still be thrown
    // because ChangeStateByPlayerStatus tests BreakDamage ahead of WasCaptured.
    m_Status.Reset(Status::Captured);
    MessageSender::Send(gameObject(), KarinnMessageId::PlayerBreakAttack);
    MessageSender::Send(GetYourself().gameObject(), KarinnMessageId::PlayerBreakDamage);
}

void KarinnPlayer::StateBreakAttackEnter() {
    SetKinematic(true);
    ChangeAnimation(Name::BreakAttack);
    m_SyncPosition = true;
    // StateStandingEnter turns this into a pause without input, so zero means the thrower owes
    // none.
    m_RecoveryTime = 0;
    m_SpecialAttackGauge.AddValue(GaugeValue(m_CharacterParameter->specialAttackGaugeSetting.breakAttack));
}

// The end of the clip is not watched here. The state lasts until a status moves it on, such as the
// refocus that the thrown fighter broadcasts from StateBreakDamageUpdate.
void KarinnPlayer::StateBreakAttackUpdate() {
    ChangeStateByPlayerStatus();
}

void KarinnPlayer::StateBreakAttackExit() {
    SetKinematic(false);
}

void KarinnPlayer::StateBreakDamageEnter() {
    m_StunValue += m_LastHitInfo.stunValue;
    SetKinematic(true);
    ChangeAnimation(Name::BreakDamage);
    SetFacial(int(Facial::Sad));
    m_RecoveryTime = 0;
    // The capture ends here. If the bit stayed set, ChangeStateByPlayerStatus would return true on
    // each frame, and the update would never get as far as the knock-down loop.
    m_Status.Reset(Status::WasCaptured);
    CrowdRaise(true);
    PlaySEAll(SeAlias::Id::SE_KARINN_CHEER_DOWN);
    CheckFirstAttack();
}

void KarinnPlayer::StateBreakDamageUpdate() {
    if (ChangeStateByPlayerStatus()) return;
    if (!IsAnimationFinished()) return;
    // The remembered hash tells the two phases apart. When the throw's clip ends, the knock-down
    // loop starts and the hit is reported as landed, once; when the loop ends, the refocus is
    // called for.
    if (m_FinishStateNameHash == Name::DamageKnockdownLoop) {
        BroadcastRefocus();
    } else {
        ChangeAnimation(Name::DamageKnockdownLoop);
        m_LastHitInfo.OnAttackSucceeded();
    }
}

void KarinnPlayer::StateBreakDamageExit() {
    // Pairs with the SetKinematic in Enter and sits in Exit so that every way out undoes it.
    SetKinematic(false);
}

// Guarding ---------------------------------------------------------------------------------------------------------

void KarinnPlayer::StateBlockEnter() {
    TakeBlock();
}

void KarinnPlayer::StateBlockUpdate() {
    if (ChangeStateByPlayerStatus()) return;
    m_PerfectBlockingInputTimer.Update();
    TryPerfectBlock();
    // A guard still held goes on as BlockStanding; one let go during the block's clip returns to
    // Standing.
    if (IsAnimationFinished())
        m_State.ChangeState(m_Control->inputStatus().Test(Input::Blocking) ? State::BlockStanding : State::Standing);
}

// A block can be cut short, so its timers, input period and effect are all ended here rather than
// where they run out.
void KarinnPlayer::StateBlockExit() {
    m_PerfectBlockingInputTimer.Stop();
    m_Status.Reset(Status::PerfectBlockingInputPeriod);
    if (m_GuardEffect) m_GuardEffect->Stop();
    m_BlockStunTimer.Stop();
}

void KarinnPlayer::StateBlockStandingEnter() {
    ChangeOrLinkAnimation(Name::BlockStandingLoop);
}

void KarinnPlayer::StateBlockStandingUpdate() {
    // Tested first because ChangeStateByPlayerStatus would send the same hit to Damage. A captured
    // fighter cannot guard, so it falls through to the general rule.
    if (m_Status.Test(Status::Damaged) && !m_Status.Test(Status::WasCaptured)) {
        m_State.ChangeState(State::Block);
    } else if (!ChangeStateByPlayerStatus() && !m_Control->inputStatus().Test(Input::Blocking)) {
        // Lets the guard blend back into the standing loop.
        SetAnimationLink();
        m_State.ChangeState(State::Standing);
    }
    AddGaugePerSecond();
}

// Damage -----------------------------------------------------------------------------------------------------------

void KarinnPlayer::StateDamageEnter() {
    TakeHit();
}

void KarinnPlayer::StateDamageUpdate() {
    // Runs before the status check, so the stun goes on counting down while a status holds the
    // fighter.
    m_StunTimer.Update();
    if (ChangeStateByPlayerStatus()) return;
    // Two ends are watched, since IsAnimationFinished knows just the clip that was last asked for.
    // A special stun needs both its clip and its timer to finish, a normal hit or a smash whose
    // own clip ends returns to Standing, and a special attack's damage calls for a refocus.
    if (IsAnimationFinished()) {
        switch (m_CurrentDamageLevel) {
            case DamageLevel::SpecialStun:
                if (m_StunTimer.IsTimeOut()) {
                    SetAnimationLink();
                    m_State.ChangeState(State::Standing);
                }
                break;
            case DamageLevel::Normal:
            case DamageLevel::Smash: m_State.ChangeState(State::Standing); break;
            case DamageLevel::SpecialAttack: BroadcastRefocus(); break;
        }
    } else if (m_Animator.IsCurrentStateFinish(Name::DamageKnockdownLoop)) {
        // A smash passes to the knock-down loop by the controller's own transition.
        BroadcastRefocus();
    }
}

void KarinnPlayer::StateDamageExit() {
    if (m_DamageSpecialStunLoopEffect) m_DamageSpecialStunLoopEffect->StopImmediate();
    StopSE(m_DamageSpecialStunLoopAudioHandle);
    // The handle is dropped once stopped, so a later exit does not stop a sound that is no longer
    // this state's.
    m_DamageSpecialStunLoopAudioHandle = nullptr;
    m_HitStunTimer.Stop();
    m_SmashDamage.reset();
}

// On guard ---------------------------------------------------------------------------------------------------------

void KarinnPlayer::StateStandingEnter() {
    ChangeOrLinkAnimation(Name::StandingLoop);
    // Below the tired value the fighter looks angry. While RefocusDamage is set it does so
    // whatever its stun, until StateRefocusEnter clears that bit.
    const bool fresh =
        m_StunValue < m_Work->parameter->stunParameter.tiredValue || m_Status.Test(Status::RefocusDamage);
    SetFacial(int(fresh ? Facial::Anger : Facial::Tired));
    // Back on guard, both chains start over from their first blow.
    m_KickCount = m_PunchCount = 0;
    m_LastHitInfo.Reset();
    // The pause owed by the last state is handed to the timer and then zeroed, so it is served
    // once.
    m_RecoveryTimer.SetStartTime(m_RecoveryTime);
    m_RecoveryTime = 0;
}

void KarinnPlayer::StateStandingUpdate() {
    // Steps come before walks and guarding before attacks, so those win when inputs coincide. The
    // Charging row must stay last, because the update below leaves it out by dropping the final
    // row.
    static constexpr StateChangeInfo StateChangeInfos_Standing[] = {
        {Input::StepForward, nullptr, nullptr, State::StepForward, nullptr},
        {Input::StepBack, nullptr, nullptr, State::StepBack, nullptr},
        {Input::Blocking, nullptr, nullptr, State::BlockStanding, nullptr},
        {Input::WalkForward, nullptr, nullptr, State::WalkForward, nullptr},
        {Input::WalkBack, nullptr, nullptr, State::WalkBack, nullptr},
        {Input::AttackKick, nullptr, &KarinnPlayer::SetAttackKick, State::Attack, &AttackStateInfo_Kick0},
        {Input::AttackPunch, nullptr, &KarinnPlayer::SetAttackPunch, State::Attack, &AttackStateInfo_Punch0},
        {Input::BreakGrab, nullptr, nullptr, State::BreakGrab, nullptr},
        {Input::SpecialAttack, &KarinnPlayer::IsSpecialAttackGaugeMax, nullptr, State::Attack,
         &AttackStateInfo_Special},
        {Input::Charging, &KarinnPlayer::IsChargingMotionMax, nullptr, State::Charging, nullptr},
    };
    m_RecoveryTimer.Update();
    const bool changed = ChangeStateByPlayerStatus();
    // Until the recovery timer has run out, no input is read and the charge's hold does not begin.
    if (!changed && !m_RecoveryTimer.isUpdate()) {
        m_Status.Reset(Status::RecoveryPeriod);
        const bool charging = m_Control->inputStatus().Test(Input::Charging);
        // Starts the hold once: a timer already started is left alone while the input stays down.
        // Letting go resets it, so short presses do not add up.
        if (charging && !m_ChargingMotionTimer.isUpdate() && !m_ChargingMotionTimer.isStart()) {
            m_ChargingMotionTimer.SetStartTime(m_CharacterParameter->chargingMotionTime);
        } else if (!charging && m_ChargingMotionTimer.isStart()) {
            m_ChargingMotionTimer.Reset();
        }
        m_ChargingMotionTimer.Update();
        // The charge counts only once its hold has lasted.
        const bool held = m_ChargingMotionTimer.isStart() || m_CharacterParameter->chargingMotionTime <= 0;
        std::span<const StateChangeInfo> rows = StateChangeInfos_Standing;
        // Of the ten rows, the first nine remain. A chargingMotionTime of zero or less needs no
        // hold and keeps them all.
        if (!held) rows = rows.first(rows.size() - 1);
        ScanStateChangeInfos(rows);
    }
    AddGaugePerSecond();
}

void KarinnPlayer::StateStandingExit() {
    m_ChargingMotionTimer.Reset();
    m_RecoveryTimer.Stop();
    // Hands the attack chosen by ScanStateChangeInfos to StateAttackEnter; for a row without an
    // attack it leaves the current info empty.
    TakeQueuedAttack();
}

// Charging ---------------------------------------------------------------------------------------------------------

void KarinnPlayer::StateChargingEnter() {
    ChangeAnimation(Name::ChargingLoop);
    SetFacial(int(Facial::Anger));
    m_ChargingAttackTimer.SetStartTime(m_CharacterParameter->chargingAttackTime);
    if (m_ChargeLoopEffect) m_ChargeLoopEffect->Play();
    // The handle is kept because the sound goes on until StateChargingExit stops it.
    m_ChargingLoopAudioHandle = PlaySEAll(SeAlias::Id::SE_KARINN_CHARGE);
}

void KarinnPlayer::StateChargingUpdate() {
    // Kick and punch each have two rows with opposite guards: a full charge gives the Kiwami blow,
    // anything less the first blow of the ordinary chain. There is no row for guarding, so a guard
    // is reached through Standing once the charge is let go.
    static constexpr StateChangeInfo StateChangeInfos_Changing[] = {
        {Input::StepForward, nullptr, &KarinnPlayer::SetAnimationLink, State::StepForward, nullptr},
        {Input::StepBack, nullptr, &KarinnPlayer::SetAnimationLink, State::StepBack, nullptr},
        {Input::WalkForward, nullptr, &KarinnPlayer::SetAnimationLink, State::WalkForward, nullptr},
        {Input::WalkBack, nullptr, &KarinnPlayer::SetAnimationLink, State::WalkBack, nullptr},
        {Input::AttackKick, &KarinnPlayer::IsChargingAttackMax, &KarinnPlayer::SetAnimationLink, State::Attack,
         &AttackStateInfo_KickKiwami},
        {Input::AttackKick, &KarinnPlayer::IsNotChargingAttackMax, &KarinnPlayer::SetAttackKick, State::Attack,
         &AttackStateInfo_Kick0},
        {Input::AttackPunch, &KarinnPlayer::IsChargingAttackMax, &KarinnPlayer::SetAnimationLink, State::Attack,
         &AttackStateInfo_PunchKiwami},
        {Input::AttackPunch, &KarinnPlayer::IsNotChargingAttackMax, &KarinnPlayer::SetAttackPunch, State::Attack,
         &AttackStateInfo_Punch0},
        {Input::BreakGrab, nullptr, &KarinnPlayer::SetAnimationLink, State::BreakGrab, nullptr},
        {Input::SpecialAttack, &KarinnPlayer::IsSpecialAttackGaugeMax, &KarinnPlayer::SetAnimationLink, State::Attack,
         &AttackStateInfo_Special},
    };
    if (ChangeStateByPlayerStatus()) return;
    m_ChargingAttackTimer.Update();
    // True for the moment the time runs out, not for as long as the charge is full, so the effect
    // and the voice play once per charge.
    if (m_ChargingAttackTimer.IsTimeOutMoment()) {
        if (m_ChargeEndEffect) m_ChargeEndEffect->Play();
        PlayVoiceAll(VoiceAlias::Id(VOICE_CHARGED));
    }
    // The table is scanned before the release is looked at. A kick pressed in the same frame as
    // the charge is let go therefore still strikes, instead of being lost to Standing.
    if (!ScanStateChangeInfos(StateChangeInfos_Changing) && !m_Control->inputStatus().Test(Input::Charging))
        m_State.ChangeState(State::Standing);
}

void KarinnPlayer::StateChargingExit() {
    StopSE(m_ChargingLoopAudioHandle);
    m_ChargingLoopAudioHandle = nullptr;
    if (m_ChargeLoopEffect) m_ChargeLoopEffect->StopImmediate();
    m_ChargingAttackTimer.Reset();
    TakeQueuedAttack();
}

// Steps and walks --------------------------------------------------------------------------------------------------

void KarinnPlayer::StateStepBackEnter() {
    ChangeOrLinkAnimation(Name::StepBack);
    if (m_SmokeLoopEffect) {
        // Both steps share this effect, so each sets its direction before playing; otherwise the
        // smoke would keep the direction of the last step.
        m_SmokeLoopEffect->transform()->SetLocalRotation(Euler(0, 180, 0));
        m_SmokeLoopEffect->Play();
    }
    if (trail()) {
        // The trail is given the direction of travel, which for this step is opposite to the way
        // the fighter faces.
        trail()->SetForwardDirection(-transform()->forward());
        trail()->Play(App::Effect::EffectParameter::GetTrailName(characterId()), 1);
    }
}

void KarinnPlayer::StateStepBackUpdate() {
    if (!ChangeStateByPlayerStatus() && IsAnimationFinished()) m_State.ChangeState(State::Standing);
}

void KarinnPlayer::StateStepBackExit() {
    // In Exit so that a step cut short by a hit or a throw also ends its trail and smoke.
    if (trail()) trail()->Pause();
    if (m_SmokeLoopEffect) m_SmokeLoopEffect->Stop();
}

void KarinnPlayer::StateStepForwardEnter() {
    ChangeOrLinkAnimation(Name::StepForward);
    if (m_SmokeLoopEffect) {
        m_SmokeLoopEffect->transform()->SetLocalRotation(Quat(1, 0, 0, 0));
        m_SmokeLoopEffect->Play();
    }
    if (trail()) {
        trail()->SetForwardDirection(transform()->forward());
        trail()->Play(App::Effect::EffectParameter::GetTrailName(characterId()), 1);
    }
}

// A step forward can run straight into an attack. ChangeOrLinkAnimation leaves the link flag false
// on entry, so a flag found set here was raised during the step itself.
void KarinnPlayer::StateStepForwardUpdate() {
    if (ChangeStateByPlayerStatus()) return;
    if (IsAnimationFinished()) {
        m_State.ChangeState(State::Standing);
    } else if (m_AnimationLinkPoint) {
        // Anything other than Punch0 leads to the kick. The flag is left set, so StateAttackEnter
        // blends into the blow.
        if (m_AnimationLinkState == AnimationLinkState::Punch0) {
            m_NextAttackStateInfo = AttackStateInfo_Punch0;
        } else {
            m_NextAttackStateInfo = AttackStateInfo_Kick0;
        }
        m_State.ChangeState(State::Attack);
    }
}

void KarinnPlayer::StateStepForwardExit() {
    if (trail()) trail()->Pause();
    if (m_SmokeLoopEffect) m_SmokeLoopEffect->Stop();
    // Passes on the blow queued in the update; a step that ends without one leaves the current
    // info empty.
    TakeQueuedAttack();
}

void KarinnPlayer::StateWalkBackEnter() {
    ChangeOrLinkAnimation(Name::WalkBack);
}

void KarinnPlayer::StateWalkBackUpdate() {
    const KarinnInputStatus& input = m_Control->inputStatus();
    // Walking back guards, just as BlockStanding does: a hit leads to Block unless the fighter is
    // held. The test comes first because ChangeStateByPlayerStatus would choose Damage.
    if (m_Status.Test(Status::Damaged) && !m_Status.Test(Status::WasCaptured)) {
        m_State.ChangeState(State::Block);
    } else if (!ChangeStateByPlayerStatus()) {
        if (input.Test(Input::StepBack)) {
            m_State.ChangeState(State::StepBack);
        } else if (input.Test(Input::WalkForward)) {
            m_State.ChangeState(State::WalkForward);
        } else if (!input.Test(Input::WalkBack) && !m_Animator.IsCurrentState(Name::WalkBack)) {
            m_State.ChangeState(State::Standing);
        }
    }
    AddGaugePerSecond();
}

void KarinnPlayer::StateWalkForwardEnter() {
    ChangeOrLinkAnimation(Name::WalkForward);
}

void KarinnPlayer::StateWalkForwardUpdate() {
    const KarinnInputStatus& input = m_Control->inputStatus();
    // Walking forward has no guard: a hit goes through the general rule to Damage, unlike in
    // StateWalkBackUpdate.
    if (!ChangeStateByPlayerStatus()) {
        if (input.Test(Input::StepForward)) {
            m_State.ChangeState(State::StepForward);
        } else if (input.Test(Input::WalkBack)) {
            m_State.ChangeState(State::WalkBack);
        } else if (!input.Test(Input::WalkForward) && !m_Animator.IsCurrentState(Name::WalkForward)) {
            m_State.ChangeState(State::Standing);
        }
    }
    AddGaugePerSecond();
}

}  // namespace App::Sports::Karinn::Player
