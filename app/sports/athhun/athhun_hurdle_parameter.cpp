/*
 * Loads the course for the match's variation and tells where its hurdles and marks stand. A
 * file-scope constant declares the course files of the hurdles' stages as asset requests; OnCreate
 * later sets up the one for the booted variation and counts its used slots. The getters choose a
 * lane's list through tables of member pointers and turn stored tenths into units. Loops should
 * end at the hurdle count, since the lists can be longer.
 */
#include "app/sports/athhun/athhun_hurdle_parameter.h"

#include "app/data/master_data_manager.h"
#include "app/data/sports/sports_constants.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/sports_sequence.h"
#include "app/sports/common/track/track_parameter.h"
#include "engine/core/asset_requests.h"
#include "schema/master_data/stage.pb.h"

namespace App::Sports::Athhun {
namespace {

using Course = AthhunHurdleParameter::HurdleObject;

// Indexed by the result of GetLane, not by the player index, so both tables must keep the same
// lane order. A lane above 3 makes at() throw.
constexpr std::array LANE_TRANSFORMS{&Course::transform0, &Course::transform1, &Course::transform2,
                                     &Course::transform3};
constexpr std::array LANE_ADJUSTS{&Course::Adjust0, &Course::Adjust1, &Course::Adjust2, &Course::Adjust3};

// Used for both the request and the setup, which keeps the two paths identical.
std::string CoursePath(int variation) {
    return fmt::format("Parameter/Athhun/Position/AthhunHurdlePosition{}", variation);
}

/// A course for each variation that a stage of the hurdles plays.
std::vector<AssetRequest> ListCourses() {
    std::vector<AssetRequest> requests;
    for (const auto& stage : MasterDataManager::instance().stage().records()) {
        const auto sportsId = static_cast<SportsAlias::Id>(stage.sportsid());
        // Compares the module's id, so a stage whose own id differs but maps to this module is
        // included.
        if (SportsConstants::GetModuleSportsId(sportsId) != SportsAlias::Id::Athhun) continue;
        requests.push_back(AssetRequest::Tuning<AthhunHurdleParameter>(CoursePath(stage.variation())));
    }
    return requests;
}

// Exists for its initialization, which makes the declaration. The function is handed over
// uncalled, leaving it to Declare to run the listing.
const bool REQUESTED = AssetRequests::Declare(ListCourses);

}  // namespace

REGISTER(AthhunHurdleParameter);

const Course& AthhunHurdleParameter::course() {
    return SportsInformation::sportsSequence()->GetComponent<AthhunHurdleParameter>()->hurdleObject;
}

void AthhunHurdleParameter::OnCreate() {
    const int variation = SportsInformation::bootParameter().variationIndex;
    // When the setup fails the count stays 0, so loops over the course do nothing.
    if (!Setup(CoursePath(variation))) return;
    // Only the number of used slots is kept, and loops take that many from the front. Empty slots
    // must therefore follow all the used ones.
    const auto isUsed = [](const HurdleInfo& info) { return info.Distance != 0; };
    hurdleObject.SetHurdleCount(static_cast<int>(std::ranges::count_if(hurdleObject.Info, isUsed)));
}

void Course::SetHurdleCount(int count) {
    // The shortest list sets the limit, because one hurdle index is used in all of them. A course
    // of 12 hurdles whose Adjust2 holds 10 values is cut to 10 and reported.
    size_t room = std::min({size_t{HurdleMax}, Info.size(), AdjustMark.size(), MarkDistance.size()});
    for (const auto lane : LANE_TRANSFORMS) room = std::min(room, (this->*lane).size());
    for (const auto lane : LANE_ADJUSTS) room = std::min(room, (this->*lane).size());
    hurdleCount = Clamp(count, 0, static_cast<int>(room));
    if (hurdleCount != count) ReportFault("a course of {} hurdles has the data of only {}", count, room);
}

const AthhunHurdleParameter::HurdleTransform& Course::GetHurdleTransform(int playerIndex, int hurdleIndex) const {
    return (this->*LANE_TRANSFORMS.at(PlayerUtility::GetLane(playerIndex))).at(hurdleIndex);
}

void Course::SetHurdleTransform(int playerIndex, int hurdleIndex, const HurdleTransform& transform) {
    (this->*LANE_TRANSFORMS.at(PlayerUtility::GetLane(playerIndex))).at(hurdleIndex) = transform;
}

float Course::GetAdjust(int playerIndex, int hurdleIndex) const {
    return FromTenths((this->*LANE_ADJUSTS.at(PlayerUtility::GetLane(playerIndex))).at(hurdleIndex));
}

float Course::GetAdjustMark(int hurdleIndex) const {
    return FromTenths(AdjustMark.at(hurdleIndex));
}

float Course::GetMarkDistance(int hurdleIndex) const {
    return FromTenths(MarkDistance.at(hurdleIndex));
}

}  // namespace App::Sports::Athhun
