/*
 * Adds to the common track runner what a sprint needs: start and stop times on the path, the last
 * spurt, the goal voices and the goal camera. While it runs, `OnStep` looks for the point where
 * that camera stops, and `UpdateEvent` asks the phase to switch to it.
 */
#include "app/sports/ath10n/ath10n_player.h"

#include "app/sports/common/sports_information.h"
#include "app/sports/common/track/track_camera.h"

namespace App::Sports::Ath10n {
namespace {

/// The path times at which a run ends: near the end of an open path, and half way into another lap.
constexpr float OPEN_PATH_STOP = 0.95f;
constexpr float LAP_STOP = 1.5f;

}  // namespace

REGISTER(Ath10nPlayer);

void Ath10nPlayer::SetUpEvent() {
    // `sequence()` and most overrides here read through `m_Sprint`, so it has to be set before
    // they are called.
    m_Sprint = work().As<Ath10nWork>();
    m_Control = std::make_unique<Ath10nPlayerControl>(*this);
}

float Ath10nPlayer::GetStartTrackTime(int slot) const {
    const Ath10nParameter::Player& player = m_Sprint->parameter().player;
    // A slot outside 0 to 3 throws.
    return std::array{player.StartTrackTime0, player.StartTrackTime1, player.StartTrackTime2, player.StartTrackTime3}
        .at(slot);
}

float Ath10nPlayer::GetStopTrackTime() const {
    return sequence().IsUsePath100m ? OPEN_PATH_STOP : LAP_STOP;
}

void Ath10nPlayer::SendStartTutorial() {
    SendTutorialEvent(sequence().TutorialEventIdStart);
    SendTutorialEvent(sequence().TutorialEventIdSpecialStart);
}

void Ath10nPlayer::PlayLastSpurtAnimation() {
    // Leaves the fast run alone if it is playing or about to, so that repeated calls do not start
    // it again.
    if (m_Animator.IsCurrentStateOrNextState(AnimationStateName::RUN_FAST_LOOP)) return;
    m_Animator.ChangeState(AnimationStateName::RUN_FAST_LOOP);
}

void Ath10nPlayer::OnStep(const PathDataParam& step) {
    const float toStop = FromTenths(sequence().GoalCameraStopDistance) - runDistance();
    // Takes the point once, in the step that reaches it. With 0.3 units to go, a step of 0.2 is
    // passed over, while one of 0.5 stores the point 0.3 ahead and not the step's end.
    if (m_GoalCameraStop || step.Distance < toStop) return;
    m_GoalCameraStop = m_Sprint->trackLaneController().GetPathDataParam(playerIndex(), currentTrackTime(), toStop);
    // The path gives the place along the lane, but the height is the runner's own.
    m_GoalCameraStop->Position.y = transform()->position().y;
}

void Ath10nPlayer::OnGoal() {
    if (m_Sprint->parameter().player.IsStopGoalEffect) m_Effects.StopAll();
    const Outcome outcome = GetOutcome();
    const bool isVersus = SportsInformation::IsBootStatus(SportsBootStatus::Bit::Versus);
    if (outcome == Outcome::Win) {
        PlayVoice(VoiceAlias::Id::SUCCESS01);
    } else {
        // Being placed without winning has a voice of its own, except in versus play, where it
        // sounds like a loss.
        PlayVoice(outcome == Outcome::Placed && !isVersus ? VoiceAlias::Id::RESULT02 : VoiceAlias::Id::MISS02);
    }
}

void Ath10nPlayer::UpdateEvent() {
    m_Effects.SimulateCharge();
    if (IsUser()) CheckGoalCamera();
}

void Ath10nPlayer::CheckGoalCamera() {
    if (!HasReached(sequence().GoalCameraDistance)) return;
    // The camera itself is asked and no flag is kept, so the message is repeated on later updates
    // until the goal shot is current.
    if (!m_Sprint->cameraOrganizer()->IsCurrentSubCamera(TrackCameraType::Goal))
        TellPhase(Ath10nMessageId::ChangeGoalCamera);
}

void Ath10nPlayer::ResetRace() {
    // Otherwise the next race would begin with the old stopping point, and `OnStep` would never
    // take a new one.
    m_GoalCameraStop.reset();
    TrackPlayer::ResetRace();
}

}  // namespace App::Sports::Ath10n
