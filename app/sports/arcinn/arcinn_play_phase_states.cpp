// The states of an archery match: the opening, then for each end the count-in, the aim, the flight and its outcome,
// and the finish.
#include "app/data/alias/se_alias.h"
#include "app/sound/aisac_controller.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sports/arcinn/arcinn_camera.h"
#include "app/sports/arcinn/arcinn_parameter.h"
#include "app/sports/arcinn/arcinn_play_phase.h"
#include "app/sports/arcinn/arcinn_player.h"
#include "app/sports/arcinn/arcinn_target.h"
#include "app/sports/arcinn/arcinn_work.h"
#include "app/sports/common/sports_utility.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Arcinn {

namespace {

using Camera = ArcinnCameraType;
using Announce = UI::Sports::Layout::UILayoutArcinnController::AnnounceType;

constexpr float PRE_START_SECONDS = 5;
constexpr float END_COUNT_SECONDS = 1.5f;
// The level the crowd starts from in the opening and sinks back to after a scored arrow.
constexpr float CROWD_QUIET = 0.2f;
/// Seconds of play at full draw before the sway's card may come: the aim's comes as the draw is full, and a card
/// straight after another would be closed unread.
constexpr float SWAY_LESSON_SECONDS = 1.2f;
/// How wide the sway must swing, as a share of its widest, for the sway's card to show it.
constexpr float SWAY_WIDE = 0.9f;

}  // namespace

void ArcinnPlayPhase::StatePreStartEnter() {
    m_Work->cameraOrganizer().Change(Camera::PreStart);
    m_CheckTimer.SetStartTime(PRE_START_SECONDS);
}

void ArcinnPlayPhase::StatePreStartUpdate() {
    m_State.ChangeState(State::PreStartCamera);
}

void ArcinnPlayPhase::StatePreStartCameraEnter() {
    // The second view swings round the archer from the first by itself, so the change is a cut.
    const float seconds = m_Parameter->cameraParam.preStart2.InterpolateTime;
    auto& cameras = m_Work->cameraOrganizer();
    // The swing is prepared before the change of camera, so that the cut lands on its first
    // position. If the camera is not found, the view still changes.
    if (const auto shot = cameras.GetCamera<ArcinnCameraPreStart2>(Camera::PreStart2)) {
        shot->SwingFrom(m_Parameter->cameraParam.preStart, seconds);
    }
    cameras.Change(Camera::PreStart2);
    // As long as the swing, so the view is not cut short unless the player taps.
    m_CheckTimer.SetStartTime(seconds);
    // The cheer is set up before SetCrowd queues its first value on the same controller.
    if (m_Work->aisacController) m_Work->aisacController->Setup(SeAlias::Id::SE_ARCINN_CHEER, "crowd_x");
    SetCrowd(CROWD_QUIET, 1);
}

void ArcinnPlayPhase::StatePreStartCameraUpdate() {
    // A tap cuts the opening short. The return keeps the test below from asking for the same
    // change again in this update.
    if (Fwk::InputOrganizer::instance().Is(Fwk::InputOrganizer::Type::TouchDown, 0)) {
        m_Work->uiOrganizer().layout->UIAnimationSkip();
        m_State.ChangeState(State::EndCount);
        return;
    }
    // Both must be done, the camera's swing and the opening of the layout, and either may finish
    // last.
    if (m_CheckTimer.IsTimeOut() && m_IsFinishLayoutUIAnimation) m_State.ChangeState(State::EndCount);
}

void ArcinnPlayPhase::StateEndCountEnter() {
    ArcinnPlayer& archer = m_Work->firstPlayer();
    // Status bits belong to one end; a special shot left set would change the sway and the sound
    // of the next arrow.
    archer.playerStatusBit().Initialize();
    // FoulCameraStop and FoulBalloon leave the cameras paused, so they are released here before
    // the Ready view is asked for.
    m_Work->cameraOrganizer().Pause(false);
    // InitializeSetting stood the archer at the start position. From the first end on, the
    // competition position is used, and it is set again for each end.
    archer.transform()->SetPosition(StadiumRootArcinn::instance().competitionPosition()->transform()->position());
    const auto layout = m_Work->uiOrganizer().layout;
    layout->ChangeWindInfoPosition(0);
    SetupEnd();
    // Sends the players back to PreWait.
    MessageSender::Broadcast(MessageId::PreStart);
    m_Work->cameraOrganizer().Change(Camera::Ready);
    // endCount still counts finished ends here, so the first end passes 0.
    layout->PlayAnnounceEndNum(m_Work->endCount, m_EndMax);
    m_CheckTimer.SetStartTime(END_COUNT_SECONDS);
    // The records stay up until the aiming camera has arrived; StateInputWaitShootUpdate hides
    // them.
    m_RecordManager.SetActive(true);
}

void ArcinnPlayPhase::StateEndCountUpdate() {
    if (!m_CheckTimer.IsTimeOutMoment()) return;
    m_Work->uiOrganizer().layout->SetActiveAnnounce(false);
    // The players start taking input on this message, while the phase goes to Wait. Wait has no
    // update, so the phase stays there until a message such as InputWaitShoot comes back.
    MessageSender::Broadcast(ArcinnMessageId::InputWaitStart);
    m_State.ChangeState(State::Wait);
}

void ArcinnPlayPhase::StateWaitEnter() {
    // The draw's card stands clear of the circle that it says to hold.
    LessonSubjects circle;
    if (const auto& hold = m_Work->uiOrganizer().archeryInput) circle.push_back(hold->circle());
    SportsUtility::SendTutorialEvent(1090, circle);
    // endCount is the number of ends already finished, so 1 means the second end, and 2 in the
    // test below the third.
    if (m_Work->endCount == 1) SportsUtility::SendTutorialEvent(1095);
    // The wind's card stands clear of the wind box that it speaks of, and of the circle to hold next.
    if (m_Work->endCount == 2) {
        if (const auto& layout = m_Work->uiOrganizer().layout; layout && layout->windInfo())
            circle.push_back(layout->windInfo()->transform());
        SportsUtility::SendTutorialEvent(1093, std::move(circle));
    }
}

// Leaves out whatever is not there, so the list may hold two subjects, one or none.
LessonSubjects ArcinnPlayPhase::AimSubjects() const {
    LessonSubjects subjects;
    if (const auto& aim = m_Work->uiOrganizer().archeryAim) subjects.push_back(aim->transform());
    if (const auto line = m_Work->firstPlayer().flightLine()) subjects.push_back(*line);
    return subjects;
}

void ArcinnPlayPhase::SendAimLessons() {
    const auto& aim = m_Work->uiOrganizer().archeryAim;
    // Returning here leaves m_AimLessonSent false, so the aim's card is put off, not lost, until
    // the circle shows.
    if (!aim || !aim->gameObject()->activeInHierarchy()) return;
    // The aim's card comes as soon as the dotted line and the circle that it speaks of show at full draw, before the
    // guide that says to let go can be followed.
    if (!std::exchange(m_AimLessonSent, true)) SportsUtility::SendTutorialEvent(1092, AimSubjects());
    // The sway's card comes a while after, as the circle swings wide.
    if (m_DrawnTimer.IsTimeOut() && m_Work->firstPlayer().swayShare() >= SWAY_WIDE)
        SportsUtility::SendTutorialEvent(1094, {aim->transform()});
}

void ArcinnPlayPhase::StateStartEnter() {
    m_Work->uiOrganizer().layout->PlayAnnounce(
        Announce::Start, Bind(this, [] { MessageSender::Broadcast(ArcinnMessageId::InputWaitStart); }));
}

void ArcinnPlayPhase::StateInputWaitShootEnter() {
    m_Work->uiOrganizer().layout->ChangeWindInfoPosition(1);
    const float seconds = m_Parameter->cameraParam.input.InterpolateTime;
    m_Work->cameraOrganizer().Change(Camera::Input, seconds);
    // Set to the length of the camera's move, so that the update hides the records just as the
    // aiming view is reached.
    m_CheckTimer.SetStartTime(seconds);
    m_DrawnTimer.SetStartTime(SWAY_LESSON_SECONDS);
    // Entering this state again lets the aim's card be sent once more.
    m_AimLessonSent = false;
}

void ArcinnPlayPhase::StateInputWaitShootUpdate() {
    if (m_CheckTimer.IsTimeOutMoment()) m_RecordManager.SetActive(false);
    SendAimLessons();
}

// Done on exit, so the wind box goes back whether a shot or a foul ends the aim.
void ArcinnPlayPhase::StateInputWaitShootExit() {
    m_Work->uiOrganizer().layout->ChangeWindInfoPosition(0);
}

// The aiming view is held for this wait after the release, before the camera goes after the arrow.
void ArcinnPlayPhase::StateShootingEnter() {
    m_CheckTimer.SetStartTime(m_Parameter->cameraParam.shooting.ChangeWaitTime);
}

void ArcinnPlayPhase::StateShootingUpdate() {
    // The state does not change here, as the phase waits for a hit or foul message. The test must
    // therefore pass once only, or the camera change would be asked for again on later updates.
    if (!m_CheckTimer.IsTimeOutMoment()) return;
    m_Work->cameraOrganizer().Change(Camera::Shooting, m_Parameter->cameraParam.shooting.InterpolateTime);
    m_Work->targetRootScript->ShowDistance(false);
}

void ArcinnPlayPhase::StateHitShakeEnter() {
    m_Work->cameraOrganizer().Change(Camera::HitShake);
    m_CameraTimer.SetStartTime(m_Parameter->cameraParam.hitShake.ShakeTimer);
}

void ArcinnPlayPhase::StateHitShakeUpdate() {
    if (!m_CameraTimer.IsTimeOutMoment()) return;
    const ArcinnPlayer& archer = m_Work->firstPlayer();
    // Nine rings' worth of points or more brings the crowd to 1.0, and a lower score to 0.7: with
    // 8 * POINT_PER_RING it is 0.7. A base of 0 or less leaves the crowd as it was.
    if (archer.pointBase() > 0) SetCrowd(archer.pointBase() < 9 * POINT_PER_RING ? 0.7f : 1.0f, 1);
    // Below 1 takes in both 0 and the -1 of a hit outside the rings.
    m_State.ChangeState(archer.pointEnd() < 1 ? State::HitFoul : State::Hit);
}

void ArcinnPlayPhase::StateHitEnter() {
    m_CameraTimer.SetStartTime(m_Parameter->cameraParam.hit.ChangeWaitTime);
}

void ArcinnPlayPhase::StateHitUpdate() {
    if (!m_CameraTimer.IsTimeOutMoment()) return;
    // The panel's own callback moves the phase on to InputWaitHit. Until then DispPoint does no
    // more than listen for the input that skips the opening.
    ShowScorePanel();
    m_State.ChangeState(State::DispPoint);
}

void ArcinnPlayPhase::StateHitFoulEnter() {
    m_CheckTimer.SetStartTime(m_Parameter->cameraParam.hit.ChangeWaitTime);
}

void ArcinnPlayPhase::StateHitFoulUpdate() {
    // Stays in this state while the panel opens, and leaves through the callback in
    // ShowScorePanel.
    if (m_CheckTimer.IsTimeOutMoment()) ShowScorePanel();
}

void ArcinnPlayPhase::StateDispPointUpdate() {
    if (m_Work->firstPlayer().control().inputStatusBit().Test(ArcinnInputStatus::Bit::SkipUI))
        m_Work->uiOrganizer().layout->score()->Skip();
}

// Lets the cheering die down over two seconds once the score has been dismissed.
void ArcinnPlayPhase::StateInputWaitHitExit() {
    SetCrowd(CROWD_QUIET, 2);
}

void ArcinnPlayPhase::StateHitNextEnter() {
    // EndFinish waits for the panel to close, because TallyEnd clears the points that it shows.
    m_Work->uiOrganizer().layout->score()->Close(Bind(this, [this] { m_State.ChangeState(State::EndFinish); }));
}

void ArcinnPlayPhase::StateFoulEnter() {
    // Cleared before the announcement is played; a flag left from an earlier foul would end this
    // one at once.
    m_IsFinishUIAnimation = false;
    m_Work->uiOrganizer().layout->PlayAnnounce(Announce::Foul, Bind(this, [this] { m_IsFinishUIAnimation = true; }));
    m_CheckTimer.SetStartTime(m_Parameter->cameraParam.foul.ChangeWaitTime);
    // The hit shake uses this timer too. Without the reset, its old time-out could pass for the
    // end of a camera move that has not begun.
    m_CameraTimer.Reset();
}

void ArcinnPlayPhase::StateFoulUpdate() {
    if (m_CheckTimer.IsTimeOutMoment()) {
        const float seconds = m_Parameter->cameraParam.foul.InterpolateTime;
        m_Work->cameraOrganizer().Change(Camera::Foul, seconds);
        m_CameraTimer.SetStartTime(seconds);
    }
    // Waits for the camera's move and the announcement, whichever is longer.
    if (m_CameraTimer.IsTimeOut() && m_IsFinishUIAnimation) m_State.ChangeState(State::EndFinish);
}

void ArcinnPlayPhase::StateFoulCameraStopEnter() {
    // The view freezes where it is, so the announcement alone decides how long this foul lasts.
    // StateEndCountEnter lifts the pause.
    m_Work->cameraOrganizer().Pause(true);
    m_IsFinishUIAnimation = false;
    m_Work->uiOrganizer().layout->PlayAnnounce(Announce::Foul, Bind(this, [this] { m_IsFinishUIAnimation = true; }));
}

void ArcinnPlayPhase::StateFoulCameraStopUpdate() {
    if (m_IsFinishUIAnimation) m_State.ChangeState(State::EndFinish);
}

void ArcinnPlayPhase::StateFoulBalloonEnter() {
    m_Work->cameraOrganizer().Pause(true);
    m_IsFinishUIAnimation = false;
    m_Work->uiOrganizer().layout->PlayAnnounce(Announce::TimeUp, Bind(this, [this] { m_IsFinishUIAnimation = true; }));
}

void ArcinnPlayPhase::StateFoulBalloonUpdate() {
    if (m_IsFinishUIAnimation) m_State.ChangeState(State::EndFinish);
}

void ArcinnPlayPhase::StateEndFinishEnter() {
    // Must come before TallyEnd, which sets the points of the end back to 0.
    m_Work->spShotManager().SetEndPoint(m_Work->firstPlayer().pointEnd());
    // Raised before the tally, which passes the new count to the records, and before the test
    // below. With five ends, the fifth raises it from 4 to 5, and 5 >= 5 finishes the match.
    ++m_Work->endCount;
    TallyEnd();
    if (m_Work->endCount >= m_EndMax) {
        SetCrowd(0.8f, 0.5f);
        m_State.ChangeState(State::Finish);
    } else {
        m_State.ChangeState(State::EndCount);
    }
}

void ArcinnPlayPhase::StateFinishEnter() {
    // The handle is kept so that OnPhaseEnd can stop the sound.
    m_FinishSe = PlayerBase::PlaySEAll(SeAlias::Id::SE_ARCINN_CROWD_END);
    // The phase is declared finished only when the announcement is over. The crowd is then set to
    // 0 directly instead of through SetCrowd's timed change.
    m_Work->uiOrganizer().layout->PlayAnnounce(Announce::Finish, Bind(this, [this] {
                                                   PlayPhaseFinish();
                                                   CRISoundManager::instance().StopBGM(0);
                                                   if (m_Work->aisacController) m_Work->aisacController->ChangeValue(0);
                                               }));
}

}  // namespace App::Sports::Arcinn
