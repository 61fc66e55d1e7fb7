/*
 * Fills in what the common track phase leaves open for the sprints: effects, goal line, lanes,
 * music and messages. The choices come from the tuning or the current sport, so one class serves
 * three distances.
 */
#include "app/sports/ath10n/ath10n_play_phase.h"

#include "app/sports/ath10n/ath10n_camera.h"
#include "app/sports/ath10n/ath10n_stadium_root.h"
#include "app/sports/ath10n/ath10n_work.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/track/track_player_effects.h"

namespace App::Sports::Ath10n {

REGISTER(Ath10nSequenceInitializer);
REGISTER(Ath10nPlayPhase);

std::vector<EffectTable::ID> Ath10nEffectCache::Table() {
    using enum CharacterAlias::Id;
    return TrackPlayerEffects::ListFor({Tavrin, Brugo, Dastro, Korrin, Stelvix});
}

TrackPlayPhase::GoalLine Ath10nPlayPhase::GetGoalLine() const {
    return GoalLineOf<Ath10nStadiumRoot>();
}

Task Ath10nPlayPhase::CreateCourse() {
    Ath10nWork& work = Ath10nWork::instance();
    // The flag sets how finely the lanes are sampled: coarse for open paths, fine for laps.
    co_await work.trackLaneController().Initialize(work.parameter().sequence.IsUsePath100m);
}

bool Ath10nPlayPhase::IsCheckGoalObject() const {
    return Ath10nWork::instance().parameter().sequence.IsCheckGoalObject;
}

std::optional<BgmAlias::Id> Ath10nPlayPhase::GetRaceBgm() const {
    switch (SportsInformation::sportsId()) {
        case SportsAlias::Id::Ath10n: return BgmAlias::Id::BGM_ATH10N_MAIN;
        case SportsAlias::Id::Ath20n: return BgmAlias::Id::BGM_ATH20N_MAIN;
        case SportsAlias::Id::Ath40n: return BgmAlias::Id::BGM_ATH40N_MAIN;
        // No track is named for any other sport.
        default: return std::nullopt;
    }
}

// The runner sends `ChangeGoalCamera` when it nears the line, and the camera then blends to the
// goal shot. The base class gets all messages as well, after the two handled here.
void Ath10nPlayPhase::OnRecieveMessage(MessageData& data) {
    if (data.id == MessageId::Goal) m_State.ChangeState(State::Goal);
    if (data.id == Ath10nMessageId::ChangeGoalCamera)
        Ath10nWork::instance().cameraOrganizer()->Blend(Ath10nCameraType::Goal);
    TrackPlayPhase::OnRecieveMessage(data);
}

}  // namespace App::Sports::Ath10n
