#include "app/sports/gymtrn/gymtrn_camera.h"

#include "app/data/master_data_manager.h"
#include "app/sports/common/sports_constants.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/gymtrn/gymtrn_parameter.h"
#include "app/sports/gymtrn/gymtrn_plan_data.h"
#include "app/sports/gymtrn/gymtrn_player.h"
#include "app/sports/gymtrn/gymtrn_work.h"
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

REGISTER(GymtrnCameraFollow);
REGISTER(GymtrnCameraReady);
REGISTER(GymtrnCameraOrganizer);
REGISTER(GymtrnStadiumRoot);

void GymtrnCameraFollow::Aim() {
    const Ref<GymtrnWork> work = GymtrnWork::current();
    if (m_Target == Target::Stadium) {
        m_BaseTargetObject = SportsInformation::objectRoot();
        return;
    }
    if (!work || work->player.empty() || !work->player.front()) return;
    const Ref<GymtrnPlayer>& performer = work->player.front();
    m_BaseTargetObject =
        m_Target == Target::Root && performer->rootObject() ? performer->rootObject() : performer->gameObject();
}

void GymtrnCameraReady::Aim() {
    GymtrnCameraFollow::Aim();
    const Ref<GymtrnWork> work = GymtrnWork::current();
    if (!work || work->player.empty() || !work->player.front()) return;
    const float height = work->player.front()->height();
    if (height > 0) m_BasePositionOffset.y = record().PositionOffset.y * height / TavrinHeight;
}

void GymtrnCameraOrganizer::AddFollowShot(GymtrnCameraType type, const CameraRecord& record,
                                          GymtrnCameraFollow::Target target) {
    SetInterpolateTime(ToInt(type), record.InterpolateTime);
    CreateCamera<GymtrnCameraFollow>(type, record, target);
}

Task GymtrnCameraOrganizer::OnInitialize() {
    using enum GymtrnCameraType;
    using Target = GymtrnCameraFollow::Target;
    const GymtrnParameter::Camera& blocks = GymtrnWork::instance().parameter->cameraParam;
    AddFollowShot(PreStart, blocks.preStart, Target::Performer);
    AddFollowShot(PreStart2, blocks.preStart2, Target::Performer);
    SetInterpolateTime(ToInt(Ready), blocks.ready.InterpolateTime);
    CreateCamera<GymtrnCameraReady>(Ready, blocks.ready);
    AddFollowShot(Rising, blocks.rising, Target::Root);
    AddFollowShot(PlayAction01, blocks.playAction01, Target::Root);
    AddFollowShot(PlayAction02, blocks.playAction02, Target::Root);
    AddFollowShot(PlayAction03, blocks.playAction03, Target::Root);
    AddFollowShot(Falling, blocks.falling, Target::Root);
    AddFollowShot(Landing, blocks.landing, Target::Root);
    AddFollowShot(LandingSp, blocks.landingSp, Target::Root);
    for (int i = 0; i < 3; ++i) {
        const CameraRecord& block = blocks.spPerformance.at(i);
        AddFollowShot(static_cast<GymtrnCameraType>(ToInt(Sp01) + i), block, Target::Root);
    }
    AddFollowShot(Finish, blocks.finish, Target::Root);
    ChangeTo(PreStart, 0);
    co_return;
}

std::string GymtrnStadiumRoot::GetStageDataPath(int stageId) {
    return fmt::format("{}{:02}", STAGE_DATA_ADDRESSABLE_PATH, stageId);
}

Task GymtrnStadiumRoot::LoadStageDataAsync(int stageId, Callback<std::shared_ptr<GymtrnPlanLevelDataModel>> onFinish) {
    const std::string path = GetStageDataPath(stageId);
    m_StageData.reset();
    m_Problem.clear();
    if (!Fwk::ResourceOrganizer::AddressableResourceExists<GymtrnPlanLevelDataModel>(path)) {
        m_Problem = fmt::format("no plans for stage {} at {}", stageId, path);
        onFinish(nullptr);
        co_return;
    }
    m_LoadRequest = Fwk::ResourceOrganizer::Load<GymtrnPlanLevelDataModel>(
        path, Bind(this, [this](std::shared_ptr<GymtrnPlanLevelDataModel> data) { m_StageData = std::move(data); }));
    while (!m_LoadRequest->isDone()) co_await NextTick();
    if (m_StageData) {
        if (const std::string problem = m_StageData->Problem(); !problem.empty()) {
            m_Problem = fmt::format("the plans of {} cannot be played: {}", path, problem);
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
