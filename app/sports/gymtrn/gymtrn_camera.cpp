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
REGISTER(GymtrnCameraPreStart);
REGISTER(GymtrnCameraPreStart2);
REGISTER(GymtrnCameraReady);
REGISTER(GymtrnCameraRising);
REGISTER(GymtrnCameraPlayAction01);
REGISTER(GymtrnCameraPlayAction02);
REGISTER(GymtrnCameraPlayAction03);
REGISTER(GymtrnCameraFalling);
REGISTER(GymtrnCameraLanding);
REGISTER(GymtrnCameraLandingSp);
REGISTER(GymtrnCameraSp01);
REGISTER(GymtrnCameraSp02);
REGISTER(GymtrnCameraSp03);
REGISTER(GymtrnCameraFinish);
REGISTER(GymtrnCameraPlay);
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

Task GymtrnCameraOrganizer::OnInitialize() {
    using enum GymtrnCameraType;
    const GymtrnParameter::Camera& blocks = GymtrnWork::instance().parameter->cameraParam;
    Add<GymtrnCameraPreStart>(PreStart, blocks.preStart);
    Add<GymtrnCameraPreStart2>(PreStart2, blocks.preStart2);
    Add<GymtrnCameraReady>(Ready, blocks.ready);
    Add<GymtrnCameraRising>(Rising, blocks.rising);
    Add<GymtrnCameraPlayAction01>(PlayAction01, blocks.playAction01);
    Add<GymtrnCameraPlayAction02>(PlayAction02, blocks.playAction02);
    Add<GymtrnCameraPlayAction03>(PlayAction03, blocks.playAction03);
    Add<GymtrnCameraFalling>(Falling, blocks.falling);
    Add<GymtrnCameraLanding>(Landing, blocks.landing);
    Add<GymtrnCameraLandingSp>(LandingSp, blocks.landingSp);
    Add<GymtrnCameraSp01>(Sp01, blocks.spPerformance.at(0));
    Add<GymtrnCameraSp02>(Sp02, blocks.spPerformance.at(1));
    Add<GymtrnCameraSp03>(Sp03, blocks.spPerformance.at(2));
    Add<GymtrnCameraFinish>(Finish, blocks.finish);
    ChangeTo(PreStart, 0);
    co_return;
}

void GymtrnCameraPlay::PreSetupParameter() {
    const Ref<GymtrnWork> work = GymtrnWork::current();
    if (!work || work->player.empty() || !work->player.front()) return;
    const Ref<Transform> own = work->player.front()->transform();
    m_BaseTargetPosition = own->position();
    m_BaseTargetRotation = own->rotation();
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
