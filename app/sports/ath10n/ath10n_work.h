/*
 * Declares the sprints' message ids, their lanes and the work object that the phase, runners and
 * cameras share. The work owns the lanes and the UI organizer and gives them out under their own
 * types, so sprint code needs no casts.
 */
#pragma once

#include "app/sports/ath10n/ath10n_parameter.h"
#include "app/sports/ath10n/ath10n_ui_organizer.h"
#include "app/sports/common/track/track_lanes.h"
#include "app/sports/common/track/track_work.h"

namespace App::Sports::Ath10n {

namespace Ath10nMessageId {

enum : int {
    // Counts on from the end of the common ids, so that a sprint message is not taken for one of
    // those.
    StartInputStart = MessageId::UniqueMessageStart,
    ChangeGoalCamera,
    PlayLongTouchNavi,
    PlayLongTouchSpecialNavi,
    PlayReleaseNavi,
    PlayRepeatedTapNavi,
    StopNavi,
    EvaluationStart,
};

}  // namespace Ath10nMessageId

class Ath10nTrackLaneController : public TrackLanes {
public:
    // Must be awaited before the lanes are used, as `CreateCourse` does.
    Task Initialize(bool isUsePath100m) { return Load(isUsePath100m ? COARSE_STEP : FINE_STEP); }
};

class Ath10nWork : public EventWork<Ath10nWork, TrackWork> {
    REFLECT(Ath10nWork, TrackWork)

public:
    const Ath10nParameter& parameter() const { return *m_Parameter; }
    const TrackEvent& event() const override;
    TrackParameter::Sections tuning() const override { return m_Parameter->common(); }
    // The tuning holds distances in tenths, so they are converted before they are compared with a
    // runner's distance.
    float raceDistance() const override { return FromTenths(m_Parameter->sequence.RaceDistance); }
    Ath10nTrackLaneController& trackLaneController() override { return m_TrackLaneController; }
    Ath10nUIOrganizer& uiOrganizer() override { return m_UIOrganizer; }
    TrackDebugMenu& debugMenu() const override;

private:
    void OnCreate() override;

    Ref<Ath10nParameter> m_Parameter;
    Ath10nUIOrganizer m_UIOrganizer;
    Ath10nTrackLaneController m_TrackLaneController;
};

}  // namespace App::Sports::Ath10n
