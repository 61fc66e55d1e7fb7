#pragma once

#include "app/data/alias/record_type_alias.h"
#include "app/sports/athdin/athdin_calculation.h"
#include "app/sports/athdin/athdin_ex_manager.h"
#include "app/sports/athdin/athdin_power_gauge_manager.h"
#include "app/sports/athdin/athdin_ui_organizer.h"
#include "app/sports/common/work_base.h"
#include "framework/core/singleton.h"

namespace App::Sound {
class AisacController;
}

namespace App::Sports::Athdin {

class AthdinCameraOrganizer;
class AthdinParameter;
class AthdinPlayer;

namespace Stadium {

/// The places of the hammer throw in its stadium: the mark in the circle, the sector's centre line and its edges.
class StadiumRootAthdin : public Fwk::SingletonBehaviour<StadiumRootAthdin> {
    REFLECT(StadiumRootAthdin, Component, FIELDS(m_StartPositon, m_LineRoot, m_HammerLimit01, m_HammerLimit02))

public:
    /// Where the thrower starts, and what distances are measured from.
    Ref<GameObject> startPosition() const { return m_StartPositon; }
    /// Its forward is the middle of the sector.
    Ref<GameObject> lineRoot() const { return m_LineRoot; }
    /// The left and the right edge, where a Good release aims.
    Ref<GameObject> hammerLimit01() const { return m_HammerLimit01; }
    Ref<GameObject> hammerLimit02() const { return m_HammerLimit02; }

private:
    Ref<GameObject> m_StartPositon, m_LineRoot, m_HammerLimit01, m_HammerLimit02;
};

}  // namespace Stadium

/// What the hammer throw's phase, thrower, hammer and cameras share, for one play.
class AthdinWork : public WorkBase {
    REFLECT(AthdinWork, WorkBase, FIELDS(throwCount, failedCount, isExStage, throwDistances, phaseState))

public:
    /// The positions of the two hand items.
    static constexpr int HammerItemIndex = 0;
    static constexpr int HammerDropItemIndex = 1;

    /// Empty outside a play of the hammer throw.
    static Ref<AthdinWork> instance() { return s_Instance; }

    AthdinWork();
    ~AthdinWork() override;

    /// The value of the current throw: replaced when it has one, added otherwise.
    void SetThrowDistance(int distance);
    Ref<AthdinCameraOrganizer> cameraOrganizer() const { return m_CameraOrganizer; }

    std::vector<Ref<AthdinPlayer>> player;
    Ref<AthdinParameter> parameter;
    float distance = 0;
    Ref<GameObject> hammerDrop;
    Ref<GameObject> startPositionObj, lineRootObj, limitObjL, limitObjR;
    int throwCount = 0;
    int failedCount = 0;
    bool isExStage = false;
    Ref<GameObject> ghost;
    RecordTypeAlias::Id recordType{};
    Ref<Sound::AisacController> aisacController;
    std::unique_ptr<AthdinPowerGaugeManager> powerGaugeManager;
    Vec3 hammerLandingPos{0};
    AthdinUIOrganizer uiOrganizer;
    AthdinCalculation calculation;
    /// One record per throw, -1 for a failed one.
    std::vector<int> throwDistances;
    AthdinExManager exManager;
    /// The play phase's state, as its number, for those who watch the play.
    int phaseState = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<AthdinWork> s_Instance;
    Ref<AthdinCameraOrganizer> m_CameraOrganizer;
};

}  // namespace App::Sports::Athdin
