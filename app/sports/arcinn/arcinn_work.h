#pragma once

#include "app/sports/arcinn/arcinn_parameter.h"
#include "app/sports/arcinn/arcinn_special.h"
#include "app/sports/arcinn/arcinn_ui_organizer.h"
#include "app/sports/arcinn/arcinn_wind.h"
#include "app/sports/common/work_base.h"

namespace App::Sound {
class AisacController;
}

namespace App::Sports::Arcinn {

class ArcinnArrow;
class ArcinnCameraOrganizer;
class ArcinnPlayer;
class ArcinnTargetRoot;

/// What the archery phase, the archer, the arrow, the targets and the cameras share in one play.
class ArcinnWork : public EventWork<ArcinnWork> {
    REFLECT(ArcinnWork, WorkBase, FIELDS(endCount, isExStage, phaseState, windPower, arrowSpeed))

public:
    static constexpr int ArrowItemIndex = 0;
    static constexpr int BowItemIndex = 1;
    static constexpr int BagItemIndex = 2;

    ArcinnWork();
    ~ArcinnWork() override;

    /// Whether an archery play is running.
    static bool isInstance();

    /// The user's archer: the only one that shoots.
    ArcinnPlayer& firstPlayer() const;
    /// The launch speed of the user's arrow, in units a second.
    float GetArrowVelocity() const;

    ArcinnCameraOrganizer& cameraOrganizer() const { return *m_CameraOrganizer; }
    ArcinnUIOrganizer& uiOrganizer() { return m_UIOrganizer; }
    ArcinnWind& windInfo() { return m_WindInfo; }
    ArcinnSpShotManager& spShotManager() { return m_SpShotManager; }

    std::vector<Ref<ArcinnPlayer>> player;
    Ref<ArcinnParameter> parameter;
    Ref<GameObject> arrowObjectRoot;
    Ref<GameObject> arrowObjectHead;
    Ref<ArcinnArrow> arrowScript;
    Ref<ArcinnTargetRoot> targetRootScript;
    int endCount = 0;
    Ref<ArcinnStageParameter> stageParameter;
    bool isExStage = false;
    RecordTypeAlias::Id recordType{};
    Ref<Sound::AisacController> aisacController;
    /// The play phase's state, for scripts that watch the match.
    std::string phaseState;
    /// The end's wind on the arrow, and the speed of the next arrow, as the HUD and the bow tell them.
    Vec3 windPower{0};
    float arrowSpeed = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<ArcinnCameraOrganizer> m_CameraOrganizer;
    ArcinnUIOrganizer m_UIOrganizer;
    ArcinnWind m_WindInfo;
    ArcinnSpShotManager m_SpShotManager;
};

}  // namespace App::Sports::Arcinn
