#pragma once

#include "app/data/timer.h"
#include "app/sound/aisac_controller.h"
#include "app/sports/common/sports_race_organizer.h"
#include "app/sports/common/track/track_event.h"
#include "app/sports/common/track/track_parameter.h"
#include "app/sports/common/work_base.h"
#include "framework/core/game_object_organizer.h"

namespace App::Sports {

class StartBlock;
class TrackCameraOrganizer;
class TrackDebugMenu;
class TrackLanes;
class TrackPlayer;
class TrackUIOrganizer;

/// What the phase, the runners and the cameras of a track event share.
class TrackWork : public WorkBase {
    REFLECT(TrackWork, WorkBase)

public:
    virtual const TrackEvent& event() const = 0;
    virtual TrackParameter::Sections tuning() const = 0;
    /// In units.
    virtual float raceDistance() const = 0;
    virtual TrackLanes& trackLaneController() = 0;
    virtual TrackUIOrganizer& uiOrganizer() = 0;
    virtual TrackDebugMenu& debugMenu() const = 0;

    Ref<TrackCameraOrganizer> cameraOrganizer() const { return m_CameraOrganizer; }
    SportsRaceOrganizer& raceOrganizer() { return m_RaceOrganizer; }
    /// From "Ready" to the signal.
    Timer& startInputTimer() { return m_StartInputTimer; }

    /// By slot; the first is the user's.
    std::vector<Ref<TrackPlayer>> player;
    std::vector<Fwk::GameObjectHandlePtr> startBlockHandle;
    std::vector<Ref<StartBlock>> startBlockComponent;
    Ref<AisacController> crowd;

protected:
    void OnDestroy() override;

    /// An event adds its own in its create hook.
    Ref<TrackCameraOrganizer> m_CameraOrganizer;

private:
    SportsRaceOrganizer m_RaceOrganizer;
    Timer m_StartInputTimer;
};

}  // namespace App::Sports
