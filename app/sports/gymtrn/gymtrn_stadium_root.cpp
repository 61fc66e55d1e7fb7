/*
 * Builds a stage's asset path, loads its plans and keeps them only if they pass their own check. A
 * load first clears the former result, then looks for the asset, waits for it and checks it, and
 * ends by calling back with the plans or null. The asset requests declared at startup use the same
 * path function and the same check as the load.
 */
#include "app/sports/gymtrn/gymtrn_stadium_root.h"

#include "app/data/alias/sports_alias.h"
#include "app/data/master_data_manager.h"
#include "app/sports/gymtrn/gymtrn_plan_data.h"
#include "engine/core/asset_requests.h"
#include "framework/resource/resource_organizer.h"
#include "schema/master_data/stage.pb.h"

namespace App::Sports::Gymtrn {
namespace {

/// The plans of every variation that a stage of the trampoline plays, whole enough to be played.
std::vector<AssetRequest> ListStagePlans() {
    std::vector<AssetRequest> requests;
    for (const auto& stage : MasterDataManager::instance().stage().records()) {
        if (static_cast<SportsAlias::Id>(stage.sportsid()) != SportsAlias::Id::Gymtrn) continue;
        AssetRequest request =
            AssetRequest::Of<GymtrnPlanLevelDataModel>(GymtrnStadiumRoot::GetStageDataPath(stage.variation()));
        request.type = "whole GymtrnPlanLevelDataModel";
        // An asset of another type fails the cast and is refused, just like plans that report a
        // problem.
        request.fits = [](Asset& asset) {
            const auto* plans = dynamic_cast<GymtrnPlanLevelDataModel*>(&asset);
            return plans && plans->Problem().empty();
        };
        requests.push_back(std::move(request));
    }
    return requests;
}

const bool REQUESTED = AssetRequests::Declare(ListStagePlans);

}  // namespace

REGISTER(GymtrnStadiumRoot);

std::string GymtrnStadiumRoot::GetStageDataPath(int stageId) {
    return fmt::format("{}{:02}", STAGE_DATA_ADDRESSABLE_PATH, stageId);
}

Task GymtrnStadiumRoot::LoadStageDataAsync(int stageId, Callback<std::shared_ptr<GymtrnPlanLevelDataModel>> onFinish) {
    const std::string path = GetStageDataPath(stageId);
    // Cleared before the wait, so stageData() is null while a load runs instead of still showing
    // the former stage.
    m_StageData.reset();
    m_Problem.clear();
    if (!Fwk::ResourceOrganizer::AddressableResourceExists<GymtrnPlanLevelDataModel>(path)) {
        m_Problem = fmt::format("no plans for stage {} at {}", stageId, path);
        onFinish(nullptr);
        co_return;
    }
    m_LoadRequest = Fwk::ResourceOrganizer::Load<GymtrnPlanLevelDataModel>(path);
    m_StageData = co_await Fwk::Finished<GymtrnPlanLevelDataModel>(m_LoadRequest);
    if (m_StageData) {
        if (const std::string problem = m_StageData->Problem(); !problem.empty()) {
            m_Problem = fmt::format("the plans of {} cannot be played: {}", path, problem);
            // Dropping the plans makes the callback deliver null, as after a failed load; only
            // m_Problem tells the two cases apart.
            m_StageData.reset();
        }
    } else {
        m_Problem = fmt::format("the plans of {} did not load", path);
    }
    onFinish(m_StageData);
}

void GymtrnStadiumRoot::OnDestroySingleton() {
    Fwk::ResourceOrganizer::Unload(m_LoadRequest);
}

}  // namespace App::Sports::Gymtrn
