#pragma once

#include "app/sports/common/ghost/ghost_controller.h"
#include "app/sports/common/sports_race_organizer.h"
#include "app/sports/common/sports_sequence.h"
#include "app/sports/common/work_base.h"
#include "app/sports/spocln/spocln_ui_organizer.h"
#include "framework/core/game_object_organizer.h"
#include "framework/core/singleton.h"

namespace App::Sound {
class AisacController;
}

namespace App::Sports {
class GhostViewController;
}

namespace App::Sports::Spocln {

class SpoclnCameraOrganizer;
class SpoclnParameter;
class SpoclnPlayer;
class SpoclnPositionParameter;

/// Comes before the stadium: puts the wall's layout loader on the sports sequence's object.
class SpoclnSequenceInitializer : public SportsSequenceInitializerBase {
    REFLECT(SpoclnSequenceInitializer, SportsSequenceInitializerBase)

public:
    Task Initialize() override;
    void Release() override;

private:
    Ref<SpoclnPositionParameter> m_PositionParameter;
};

/// The places in the climbing stadium that the race looks up, and the four walls of which one is shown.
class SpoclnStadiumRoot : public Fwk::SingletonBehaviour<SpoclnStadiumRoot> {
    REFLECT(SpoclnStadiumRoot, Component, FIELDS(m_StartHold, m_StartPosition, m_GoalSwitch, m_Wall))

public:
    /// Empty outside a climbing match.
    static Ref<SpoclnStadiumRoot> Find() { return isExistInstance() ? &instance() : nullptr; }

    /// The loaded layout's start hold and goal; empty without a layout.
    Ref<GameObject> startHold() const { return m_StartHold; }
    void SetStartHold(Ref<GameObject> hold) { m_StartHold = hold; }
    Ref<GameObject> goalSwitch() const { return m_GoalSwitch; }
    void SetGoalSwitch(Ref<GameObject> goal) { m_GoalSwitch = goal; }
    /// Its z is the middle of the lane.
    Ref<GameObject> startPosition() const { return m_StartPosition; }
    float laneZ() const { return m_StartPosition ? m_StartPosition->transform()->position().z : 0.0f; }
    /// By `SpoclnConstants::WallType`.
    const std::vector<Ref<GameObject>>& wall() const { return m_Wall; }

private:
    Ref<GameObject> m_StartHold;
    Ref<GameObject> m_StartPosition;
    Ref<GameObject> m_GoalSwitch;
    std::vector<Ref<GameObject>> m_Wall;
};

/// What a climbing race shares: the climber, the tuning and the wall, the rivals, the HUD, the cameras and the clock.
class SpoclnWork : public WorkBase {
    REFLECT(SpoclnWork, WorkBase, FIELDS(goalScore, isEditMode))

public:
    SpoclnWork();
    ~SpoclnWork() override;

    /// Empty outside a climbing play.
    static Ref<SpoclnWork> instance() { return s_Instance; }

    /// The height of the loaded wall's goal: 2.5, 5, 7.5 or 10.
    float GetWallDistance() const;
    /// True, with a note on the debug toast, when the layout lacks its start or its goal.
    bool CheckEditError() const;

    Ref<SpoclnCameraOrganizer> cameraOrganizer() const { return m_CameraOrganizer; }
    SpoclnUIOrganizer& uiOrganizer() { return *m_UIOrganizer; }
    SportsRaceOrganizer& raceOrganizer() { return m_RaceOrganizer; }
    const SportsRaceOrganizer& raceOrganizer() const { return m_RaceOrganizer; }

    /// The climbers, by player index; the user's is 0.
    std::vector<Ref<SpoclnPlayer>> player;
    Ref<SpoclnParameter> parameter;
    Ref<SpoclnPositionParameter> positionParameter;
    /// The wall's layout editor is on; nothing in a race sets it.
    bool isEditMode = false;
    Ref<Sound::AisacController> crowd;
    /// The computer climbers' icons, one for each entry; empty in a ghost race.
    std::vector<Fwk::GameObjectHandlePtr> playerIcon;
    /// The rivals' goal times in milliseconds of race time; the user's stays 0.
    std::vector<int> goalScore;
    /// A challenger's recorded run, and its marker.
    Ref<GameObject> ghost;
    std::unique_ptr<GhostController> ghostController;
    Ref<GhostViewController> ghostViewController;

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<SpoclnWork> s_Instance;

    Ref<SpoclnCameraOrganizer> m_CameraOrganizer;
    std::unique_ptr<SpoclnUIOrganizer> m_UIOrganizer;
    SportsRaceOrganizer m_RaceOrganizer;
};

}  // namespace App::Sports::Spocln
