#pragma once

#include "app/sports/common/effect/effect_table.h"
#include "app/sports/common/sports_sequence.h"
#include "app/sports/common/work_base.h"
#include "app/sports/gymtrn/gymtrn_ui_organizer.h"

namespace Fwk {
class EffectComponent;
}

namespace App::Sound {
class AisacController;
}

namespace App::Sports::Gymtrn {

class GymtrnCameraOrganizer;
class GymtrnParameter;
class GymtrnPlanManager;
class GymtrnPlanLevelDataModel;
class GymtrnPlayer;

/// The routine's messages; besides them the phase sends `Start` and `HitStop`.
namespace GymtrnMessageId {
enum : int {
    InputSelectPlan = 1001,
    InputWaitAction = 1002,
    InputConfirmation = 1003,
    InputWaitActionEnd = 1004,
    ActionStart = 1005,
    ActionEnd = 1006,
    DispInfoEnd = 1007,
    FinishAction = 1008,
    SpPerformanceStart = 1009,
    SpPerformanceEnd = 1010,
    ReadyEnd = 1020,
};
}

/// What the phase's start creates in advance.
namespace GymtrnEffectCache {
std::vector<EffectTable::ID> Table();
}

class GymtrnSequenceInitializer : public SportsSequenceInitializerBase {
    REFLECT(GymtrnSequenceInitializer, SportsSequenceInitializerBase)
};

/// What the phase, the performer, its managers and the cameras of one routine share.
class GymtrnWork : public EventWork<GymtrnWork> {
    REFLECT(GymtrnWork, WorkBase)

public:
    /// Null outside a play of the event.
    static Ref<GymtrnWork> current();

    std::vector<Ref<GymtrnPlayer>> player;
    Ref<GymtrnParameter> parameter;
    /// Left empty: the stage's plans are the plan manager's.
    std::shared_ptr<GymtrnPlanLevelDataModel> stageData;
    std::shared_ptr<GymtrnPlanManager> planManager;
    Ref<Sound::AisacController> aisacController;
    Ref<GymtrnCameraOrganizer> cameras;
    /// Played on each correct input, over its icon.
    Ref<Fwk::EffectComponent> inputSuccessEffect;

    Ref<GymtrnCameraOrganizer> cameraOrganizer() const { return cameras; }
    GymtrnUIOrganizer& uiOrganizer() { return m_UIOrganizer; }
    /// The bed, which the performer moves.
    Ref<GameObject> trnNode() const { return m_TrnNode; }
    void SetTrnNode(Ref<GameObject> node) { m_TrnNode = node; }
    Vec3 trnNodeInitializePosition() const { return m_TrnNodeInitializePosition; }
    void SetTrnNodeInitializePosition(Vec3 position) { m_TrnNodeInitializePosition = position; }

private:
    GymtrnUIOrganizer m_UIOrganizer;
    Ref<GameObject> m_TrnNode;
    Vec3 m_TrnNodeInitializePosition{0};
};

}  // namespace App::Sports::Gymtrn
