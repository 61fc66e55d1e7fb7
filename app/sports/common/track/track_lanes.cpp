/*
 * Loads a track event's lanes and answers where a runner is along them. Load creates the lane
 * object, requests the four path files together, then reads them in turn and hands all the paths
 * to the object's controller. The queries go through that controller, so they need a finished Load
 * and must not follow Release. The same addresses are also declared as asset requests for each
 * sport that uses them.
 */
#include "app/sports/common/track/track_lanes.h"

#include "app/data/sports_data_utility.h"
#include "app/sports/common/sports_assets.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/track/track_play_phase.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"

namespace App::Sports {
namespace {

// The sport's name fills {0}. The position here is the lane's index in the controller's paths, so
// index 0 is TrackLane03, and reordering would swap lanes.
constexpr std::array PathDataPathFormats{
    "PathData/TrackLanePass{0}_TrackLane_TrackLane03", "PathData/TrackLanePass{0}_TrackLane_TrackLane04",
    "PathData/TrackLanePass{0}_TrackLane_TrackLane05", "PathData/TrackLanePass{0}_TrackLane_TrackLane06"};

// Used both to declare the asset and to load it, so that the two addresses stay the same.
std::string LanesPath(const std::string& sport) {
    return "Prefabs/PathData/TrackLanePass" + sport;
}

/// The lanes of every sport that a track phase plays.
std::vector<AssetRequest> ListLanes() {
    std::vector<AssetRequest> requests;
    for (const SportsAlias::Id sportsId : SportsAssets::SportsWithModuleClass<TrackPlayPhase>("PlayPhase")) {
        const std::string sport = SportsDataUtility::GetSportsIdName_PascalCase(sportsId);
        requests.push_back(AssetRequest::Of<Template>(LanesPath(sport)));
        for (const char* lane : PathDataPathFormats) {
            // `fmt::runtime` is needed because the format comes from a loop variable and cannot be
            // checked at compile time.
            requests.push_back(AssetRequest::Of<TextAsset>(fmt::format(fmt::runtime(lane), sport)));
        }
    }
    return requests;
}

const bool REQUESTED = AssetRequests::Declare(ListLanes);

}  // namespace

Task TrackLanes::Load(float timeStep) {
    m_TimeStep = timeStep;
    const std::string sport = SportsDataUtility::GetSportsIdName_PascalCase(SportsInformation::sportsId());
    m_TrackLaneControllerHandle = Fwk::GameObjectOrganizer::CreateGameObject(LanesPath(sport));
    // The component can be looked up only once the object has been created.
    co_await m_TrackLaneControllerHandle->CreateWait();
    m_TrackLaneControllerComponent = m_TrackLaneControllerHandle->gameObject()->GetComponent<TrackLaneController>();

    std::array<PathDataPlot, PathDataPathFormats.size()> plots;
    const auto address = [&](size_t lane) { return fmt::format(fmt::runtime(PathDataPathFormats[lane]), sport); };
    // All the requests go out before the first wait, so the files can load side by side while the
    // loop below takes them in order.
    for (size_t lane = 0; lane < plots.size(); ++lane) plots[lane].LoadAsyncRequest(address(lane));

    std::vector<PathController> paths(plots.size());
    for (size_t lane = 0; lane < plots.size(); ++lane) {
        // A lane takes milliseconds to parse, and the result sets the course up again while its screen is shown.
        if (lane > 0) co_await NextTick();
        co_await plots[lane].CheckLoadAsync();
        if (plots[lane].isSuccess()) paths[lane].SetPlot(plots[lane].GetPointsAndClear());
        // A failed load sets no plot, so this one test covers both a missing file and points that
        // make no usable path.
        if (!paths[lane].isValid()) throw DataError(fmt::format("the lane path \"{}\" is unusable", address(lane)));
    }
    // Reached only when all four paths are valid, so the controller never gets a partial set from
    // here.
    m_TrackLaneControllerComponent->SetPathControllers(std::move(paths));
}

PathDataParam TrackLanes::GetParamFast(int playerIndex, float normalizedTime) const {
    // Players are numbered apart from lanes, so the index is translated before the controller is
    // asked.
    return m_TrackLaneControllerComponent->GetParam(PlayerUtility::GetLane(playerIndex), normalizedTime);
}

PathDataParam TrackLanes::GetPathDataParam(int playerIndex, float currentTime, float velocity, bool isLoop,
                                           bool isReverse) const {
    // Uses the time step given to Load, so callers pass only the runner's own time and velocity.
    return m_TrackLaneControllerComponent->GetPathDataParam(PlayerUtility::GetLane(playerIndex), currentTime, velocity,
                                                            isLoop, m_TimeStep, isReverse);
}

void TrackLanes::Release() {
    Fwk::GameObjectOrganizer::RemoveGameObject(m_TrackLaneControllerHandle);
}

}  // namespace App::Sports
