#pragma once

#include "framework/core/singleton.h"
#include "framework/resource/resource_handle.h"

namespace App::Sports::Gymtrn {

class GymtrnPlanLevelDataModel;

/// On the trampoline's stadium: loads the plans of a stage.
class GymtrnStadiumRoot : public Fwk::SingletonBehaviour<GymtrnStadiumRoot> {
    REFLECT(GymtrnStadiumRoot, Component)

public:
    static constexpr std::string_view STAGE_DATA_ADDRESSABLE_PATH =
        "ScriptableObjects/Parameter/Gymtrn/PlanLevelData/Stage_";

    /// The stage number with two digits at least: "…/Stage_03".
    static std::string GetStageDataPath(int stageId);
    /// Delivers the stage's plans, or null when they are missing or cannot be played, and then says why in
    /// `problem`.
    Task LoadStageDataAsync(int stageId, Callback<std::shared_ptr<GymtrnPlanLevelDataModel>> onFinish);

    const std::shared_ptr<GymtrnPlanLevelDataModel>& stageData() const { return m_StageData; }
    const std::string& problem() const { return m_Problem; }

private:
    void OnDestroySingleton() override;

    std::shared_ptr<GymtrnPlanLevelDataModel> m_StageData;
    Fwk::ResourceHandlePtr m_LoadRequest;
    std::string m_Problem;
};

}  // namespace App::Sports::Gymtrn
