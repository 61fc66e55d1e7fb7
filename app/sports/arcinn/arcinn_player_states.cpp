// The archer's states, one end at a time: wait, nock, raise, draw, aim, release, and the hit or the foul.
#include "app/data/alias/se_alias.h"
#include "app/sports/arcinn/arcinn_arrow.h"
#include "app/sports/arcinn/arcinn_player.h"
#include "app/sports/arcinn/arcinn_work.h"
#include "app/sports/common/character/character_spring_bone_controller.h"

namespace App::Sports::Arcinn {

namespace {

using Name = ArcinnPlayer::AnimationStateName;
using Status = ArcinnPlayerStatus::Bit;
using Input = ArcinnInputStatus::Bit;
using Navi = UI::Sports::Parts::InputNaviType;

constexpr float FADE = 0.25f;

}  // namespace

void ArcinnPlayer::StatePreWaitEnter() {
    if (springBoneController()) springBoneController()->SetEnable(false);
    m_AnimatorSimple.ChangeState(Name::WAIT2_LOOP);
}

// The archer waits here for the guide to be pressed, and only while this state lasts can a special
// be armed or disarmed by its button.
void ArcinnPlayer::StateInputWaitStartEnter() {
    if (const auto bones = springBoneController()) {
        bones->SetEnable(true);
        bones->CalmDown();
    }
    // ArcinnSpShotManager::OnClickButton ignores a press unless this bit is set, so the bit and
    // the button's visibility are switched together here and in the exit.
    m_StatusBit.Set(Status::InputWaitStart);
    if (const auto guide = m_Work->uiOrganizer().archeryInput) {
        guide->ResetFlag();
        guide->SetActive(true);
        guide->Open();
        // A special armed before a cancelled draw is still armed.
        guide->SetUseSpecial(m_StatusBit.Test(Status::SpecialShot));
    }
    m_Work->spShotManager().SetActiveUI(true);
    // The test keeps a loop that is already playing, or already being blended to, from being
    // started over.
    if (!m_AnimatorSimple.IsCurrentStateOrNextState(Name::WAIT2_LOOP))
        m_AnimatorSimple.LinkState(Name::WAIT2_LOOP, FADE);
}

void ArcinnPlayer::StateInputWaitStartUpdate() {
    // The control clears its bits at the start of each update and sets Setup while the guide's
    // button is down, so a press counts only for the frames in which it is seen.
    if (m_Control->inputStatusBit().Test(Input::Setup)) m_State.ChangeState(State::ArrowFit);
}

void ArcinnPlayer::StateInputWaitStartExit() {
    m_StatusBit.Reset(Status::InputWaitStart);
    m_Work->spShotManager().SetActiveUI(false);
}

void ArcinnPlayer::StateArrowFitEnter() {
    MessageSender::Broadcast(MessageId::Start);
    m_ArrowScript->SetRightHand();
    m_InputPosition = Vec2(0);
    // The playback speed is the sum of the parameter and m_MotionSpeed, and it stays on the
    // animator until the exit puts it back to 1; without that the raise would run at the nocking
    // speed.
    SetAnimationSpeed(m_Parameter->player.ArrowFitSpeed + m_MotionSpeed);
    m_AnimatorSimple.ChangeState(Name::ARROW_FIT);
}

void ArcinnPlayer::StateArrowFitUpdate() {
    // Cancel is tested before the animation's end, so a finger lifted in the very frame that the
    // nocking finishes still cancels the draw. The raise and the draw keep the same order.
    if (m_Control->inputStatusBit().Test(Input::Cancel)) return CancelInput();
    if (m_AnimatorSimple.IsCurrentStateFinish(Name::ARROW_FIT)) m_State.ChangeState(State::Ready);
}

void ArcinnPlayer::StateArrowFitExit() {
    SetAnimationSpeed(1);
}

void ArcinnPlayer::StateReadyEnter() {
    // One duration serves both the blend and the timer, so the draw starts when the blend into the
    // raised pose is due to be complete.
    const float seconds = m_Parameter->player.ArrowReadyTime;
    m_AnimatorSimple.LinkState(Name::READY_LOOP, seconds);
    m_CheckTimer.SetStartTime(seconds);
}

void ArcinnPlayer::StateReadyUpdate() {
    if (m_Control->inputStatusBit().Test(Input::Cancel)) return CancelInput();
    if (m_CheckTimer.IsTimeOutMoment()) m_State.ChangeState(State::ArrowPull);
}

void ArcinnPlayer::StateArrowPullEnter() {
    SetAnimationSpeed(m_Parameter->player.ArrowPullSpeed + m_MotionSpeed);
    m_AnimatorSimple.LinkState(Name::ARROW_PULL, FADE);
    m_SeHandleArrowPull = PlaySE(SeAlias::Id::SE_ARCINN_ARCHERY_BEND);
}

void ArcinnPlayer::StateArrowPullUpdate() {
    // The joint has to be put on the hand again in each frame, because the hand moves with the
    // animation. It comes before the tests below, so the joint is up to date in the frame that
    // leaves this state too.
    if (m_BowJoint && m_RightHand) m_BowJoint->transform()->SetPosition(m_RightHand->transform()->position());
    if (m_Control->inputStatusBit().Test(Input::Cancel)) return CancelInput();
    if (m_AnimatorSimple.IsCurrentStateFinish(Name::ARROW_PULL)) m_State.ChangeState(State::InputWaitShoot);
}

// The hold guide opened in StateInputWaitStartEnter stays up through nocking, raising and drawing,
// and is taken down here, before StateInputWaitShootEnter shows the other guide.
void ArcinnPlayer::StateArrowPullExit() {
    SetAnimationSpeed(1);
    if (const auto guide = m_Work->uiOrganizer().archeryInput) {
        guide->Stop();
        guide->SetActive(false);
    }
}

void ArcinnPlayer::StateInputWaitShootEnter() {
    // From here on ReadRelease answers a lifted finger with Shoot as well as Cancel; until this
    // bit is set the same gesture gives Cancel alone.
    m_StatusBit.Set(Status::InputWaitShoot);
    ShowShootGuide();
    MessageSender::Broadcast(ArcinnMessageId::InputWaitShoot);
    m_AnimatorSimple.ChangeState(Name::ARROW_PULL_LOOP);
    m_ArrowScript->EffectTrailOn();
    // The aim and the simulated flight both start from zero, so nothing of the previous end's aim
    // carries over into this one.
    m_InputRot = Vec2(0);
    // The speed is known once the bow is drawn, before the first aiming tick, so even the first end's aim can use it.
    m_Work->arrowSpeed = m_Work->GetArrowVelocity();
    m_ArrowScript->Simulation(Vec2(0));
    BlurredInitialize();
}

// Tests Shoot and not Cancel, since a release at full draw sets both bits. Until then the guide is
// refreshed in every frame, because the finger may leave for a lesson and come back without any
// change of state.
void ArcinnPlayer::StateInputWaitShootUpdate() {
    if (m_BowJoint && m_RightHand) m_BowJoint->transform()->SetPosition(m_RightHand->transform()->position());
    UpdateInput();
    if (!m_Control->inputStatusBit().Test(Input::Shoot)) return ShowShootGuide();
    // The shot takes the mean of up to ten recent samples, so a small slip of the lifting finger
    // weighs little. The casts drop the fraction toward zero: a mean of (12.7, -3.9) is passed on
    // as (12, -3).
    const Vec2 average = m_Control->InputAveragePos();
    UpdateInputCalc(static_cast<int>(average.x), static_cast<int>(average.y));
    m_State.ChangeState(State::Shoot);
}

void ArcinnPlayer::ShowShootGuide() {
    const auto navi = m_Work->uiOrganizer().inputNavi;
    if (!navi) return;
    navi->SetActive(true);
    navi->Play(m_Control->IsFingerHeld() ? Navi::Release : Navi::LongTouch, m_StatusBit.Test(Status::SpecialShot));
}

// Clearing the bit makes a later release a plain cancel again, and SimulationEnd closes what
// Simulation began on entry.
void ArcinnPlayer::StateInputWaitShootExit() {
    m_StatusBit.Reset(Status::InputWaitShoot);
    if (const auto navi = m_Work->uiOrganizer().inputNavi) navi->SetActive(false);
    m_ArrowScript->SimulationEnd();
}

void ArcinnPlayer::StateShootEnter() {
    m_StatusBit.Set(Status::Shoot);
    ShootArrow();
    m_AnimatorSimple.ChangeState(Name::SHOOT);
    if (m_StatusBit.Test(Status::SpecialShot)) {
        PlayVoice(VoiceAlias::Id::SPACTION1);
    } else {
        constexpr std::array VOICES{VoiceAlias::Id::ACTION01, VoiceAlias::Id::ACTION05, VoiceAlias::Id::ACTION03};
        // The lookup uses at, so an index outside 0 to 2 would throw instead of reading past the
        // array. A change in the number of voices needs the same change in the range.
        PlayVoice(VOICES.at(static_cast<size_t>(Random::Range(0, 3))));
    }
    // Sent last, so that listeners find the Shoot bit set and ShootArrow already called.
    MessageSender::Broadcast(ArcinnMessageId::Shooting);
}

void ArcinnPlayer::StateShootUpdate() {
    if (m_AnimatorSimple.IsCurrentStateFinish(Name::SHOOT)) m_State.ChangeState(State::Shooting);
}

void ArcinnPlayer::StateShootingEnter() {
    m_AnimatorSimple.ChangeState(Name::WAIT2_LOOP);
}

// The Shoot bit is set on entering Shoot and spans both states, so it outlasts the release
// animation and falls only when Shooting is left.
void ArcinnPlayer::StateShootingExit() {
    m_StatusBit.Reset(Status::Shoot);
}

void ArcinnPlayer::StateInputWaitHitEnter() {
    if (const auto navi = m_Work->uiOrganizer().inputNavi) {
        navi->SetActive(true);
        navi->Play(Navi::Next, false);
    }
}

void ArcinnPlayer::StateInputWaitHitUpdate() {
    // HitNext comes from a new touch that is not over a UI object, so pressing a button does not
    // skip the result, nor does a finger that was already down.
    if (!m_Control->inputStatusBit().Test(Input::HitNext)) return;
    MessageSender::Broadcast(ArcinnMessageId::HitNext);
    m_State.ChangeState(State::HitNext);
}

void ArcinnPlayer::StateInputWaitHitExit() {
    if (const auto navi = m_Work->uiOrganizer().inputNavi) navi->SetActive(false);
}

void ArcinnPlayer::StateFoulEnter() {
    // A foul that comes before full draw finds the hold guide still up, as StateArrowPullExit has
    // not run to hide it.
    if (const auto guide = m_Work->uiOrganizer().archeryInput) guide->SetActive(false);
    constexpr std::array VOICES{VoiceAlias::Id::MISS01, VoiceAlias::Id::MISS02, VoiceAlias::Id::MISS03};
    PlayVoice(VOICES.at(static_cast<size_t>(Random::Range(0, 3))));
}

}  // namespace App::Sports::Arcinn
