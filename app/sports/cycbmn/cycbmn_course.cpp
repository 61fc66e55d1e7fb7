/*
 * Loads the course line into one path per lane, answers queries about length, position and closest
 * point on it, and deals out the bank lines of the computer riders. Create or SetPaths has to run
 * before a query, because the queries go through the lane component that they set. The paths share
 * one hint, owned by the controller, which limits their closest-point searches. Setting and
 * releasing the paths both raise the revision, so that samples kept from before can be told from
 * current ones.
 */
#include "app/sports/cycbmn/cycbmn_course.h"

#include "app/sports/common/path/path_data.h"
#include "app/sports/common/player/player_utility.h"
#include "app/sports/cycbmn/cycbmn_debug_menu.h"
#include "engine/core/asset_requests.h"

namespace App::Sports::Cycbmn {
namespace {

// The hint searches between the neighbours of a cached point, so a smaller cache makes each
// closest-point search cover a longer stretch.
constexpr int CACHE_COUNT = 100;
constexpr float PATH_DATA_TIME_STEP = 0.002f;

// Initialised for its side effect: the path asset is declared during static initialisation, ahead
// of the loading in Create.
const bool REQUESTED = AssetRequests::Declare(
    [] { return std::vector{AssetRequest::Of<TextAsset>(std::string(CycbmnCourseController::PATH))}; });

}  // namespace

std::optional<IClosestHint::CheckRange> CycbmnClosestHint::TryGetCheckRange(Vec3 point,
                                                                            std::span<const PathDataPoint> plots,
                                                                            const CachedPoints& cachedPoints) {
    // Without plots or cached points there is nothing to narrow, so no range is given.
    if (plots.empty() || cachedPoints.empty()) return std::nullopt;
    // The course doubles back on itself, so halving the path by its ends can keep the wrong straight. The nearest
    // cached point cannot: the cache is finer than the gap between the straights.
    const size_t nearest = cachedPoints.Nearest(point);
    const int last = static_cast<int>(plots.size()) - 1;
    // Starts as the whole path and is cut on each side that has a cached neighbour. With the
    // nearest at 5, the range runs from cached point 4 to cached point 6. At the first cached
    // point it still begins at plot 0, and at the last it still ends on the last plot.
    CheckRange range{.startPlotIndex = 0, .endPlotIndex = last, .startPlotLength = 0};
    if (nearest > 0) {
        range.startPlotIndex = cachedPoints[nearest - 1].index;
        // The length has to belong to the same cached point as the start index, or lengths counted
        // on from it would be off.
        range.startPlotLength = cachedPoints[nearest - 1].length;
    }
    if (nearest + 1 < cachedPoints.size()) range.endPlotIndex = std::min(last, cachedPoints[nearest + 1].index);
    return range;
}

Task CycbmnCourseController::Create() {
    m_TrackLaneControllerHandle = Fwk::GameObjectOrganizer::CreateGameObject("");
    co_await m_TrackLaneControllerHandle->CreateWait();
    const Ref<GameObject> carrier = m_TrackLaneControllerHandle->gameObject();
    carrier->SetName("CoursePathController");
    const Ref<TrackLaneController> lanes = carrier->GetOrAddComponent<TrackLaneController>();

    std::array<PathDataPlot, LANE_COUNT> plots;
    // All lanes are requested before the first one is awaited, so that their loads can overlap.
    for (PathDataPlot& plot : plots) plot.LoadAsyncRequest(std::string(PATH));
    m_Hint = std::make_unique<CycbmnClosestHint>();
    std::vector<PathController> paths(plots.size());
    for (size_t lane = 0; lane < plots.size(); ++lane) {
        co_await plots[lane].CheckLoadAsync();
        if (plots[lane].isSuccess()) paths[lane].SetPlot(plots[lane].GetPointsAndClear());
        plots[lane].Release();
        // A lane without its path would leave the riders of that slot nowhere: the race cannot go on.
        if (!paths[lane].isValid()) throw DataError(fmt::format("the course path \"{}\" is unusable", PATH));
        paths[lane].CreateCache(CACHE_COUNT);
        paths[lane].SetClosestHint(m_Hint.get());
    }
    // Reached only when every lane is valid, so a failed load neither publishes paths nor raises
    // the revision.
    SetPaths(lanes, std::move(paths));
}

void CycbmnCourseController::SetPaths(Ref<TrackLaneController> lanes, std::vector<PathController> paths) {
    // Create has already made the hint; paths handed in directly get theirs here. The paths are
    // given a bare pointer, so the controller has to keep the hint for as long as they are
    // searched.
    if (!m_Hint) m_Hint = std::make_unique<CycbmnClosestHint>();
    for (PathController& path : paths) path.SetClosestHint(m_Hint.get());
    lanes->SetPathControllers(std::move(paths));
    m_TrackLaneControllerComponent = lanes;
    ++m_PathsRevision;
}

// Clearing the component makes isLoaded false again, and the raised revision marks samples of the
// old paths as out of date.
void CycbmnCourseController::Release() {
    Fwk::GameObjectOrganizer::RemoveGameObject(m_TrackLaneControllerHandle);
    m_TrackLaneControllerComponent = {};
    ++m_PathsRevision;
}

// Needs loaded paths, since the component is used without a check. The player's slot is turned
// into a lane first.
const PathController& CycbmnCourseController::path(int playerIndex) const {
    return m_TrackLaneControllerComponent->path(PlayerUtility::GetLane(playerIndex));
}

PathDataParam CycbmnCourseController::GetParam(int playerIndex, float normalizedTime) const {
    return path(playerIndex).GetParam(normalizedTime);
}

float CycbmnCourseController::GetLength(int playerIndex) const {
    return path(playerIndex).length();
}

float CycbmnCourseController::GetLength2D(int playerIndex) const {
    return path(playerIndex).length2D();
}

Vec3 CycbmnCourseController::GetClosestPoint(int playerIndex, Vec3 point, float& normalizedTime) const {
    return path(playerIndex).GetClosestPoint(point, normalizedTime);
}

PathDataParam CycbmnCourseController::GetPathDataParam(int playerIndex, float currentTime, float velocity, bool isLoop,
                                                       bool isReverse) const {
    return path(playerIndex).GetPathDataParam(currentTime, velocity, isLoop, PATH_DATA_TIME_STEP, isReverse);
}

// The menu's mode is read once, here, so a later change has no effect on the lines until the next
// call.
void CycbmnCourseLineOffset::Initialize(int npcCount) {
    Initialize(npcCount, CycbmnDebugMenu::takeLineMode());
}

void CycbmnCourseLineOffset::Initialize(int npcCount, int takeLineMode) {
    // A negative count becomes 0, which leaves the banks empty, and every lookup then gives -1.
    const size_t count = static_cast<size_t>(std::max(npcCount, 0));
    for (std::vector<int>& bank : m_ReferenceIndexOnBank) bank.assign(count, 0);
    // With one rider or none there is no choice to make, so the line is 0 without a draw.
    const auto draw = [npcCount] { return npcCount - 1 > 0 ? Random::Range(0, npcCount - 1) : 0; };
    switch (takeLineMode) {
        case 0:
            for (std::vector<int>& bank : m_ReferenceIndexOnBank) {
                for (size_t k = 0; k < count; ++k) bank[k] = static_cast<int>(k);
            }
            break;
        // Modes 1 and 2 both draw for each rider on each bank and differ in the order: this one
        // finishes a rider's three banks before the next rider, the other finishes a bank first.
        case 1:
            for (size_t k = 0; k < count; ++k) {
                for (std::vector<int>& bank : m_ReferenceIndexOnBank) bank[k] = draw();
            }
            break;
        case 2:
            for (std::vector<int>& bank : m_ReferenceIndexOnBank) {
                for (int& entry : bank) entry = draw();
            }
            break;
        default: break;
    }
}

int CycbmnCourseLineOffset::GetOffsetIndex(int playerIndex, int bankIndex) const {
    if (playerIndex < 1 || bankIndex < 0 || bankIndex > 2) return -1;
    const std::vector<int>& bank = m_ReferenceIndexOnBank[static_cast<size_t>(bankIndex)];
    const size_t entry = static_cast<size_t>(playerIndex - 1);
    return entry < bank.size() ? bank[entry] : -1;
}

}  // namespace App::Sports::Cycbmn
