/*
 * Builds the tuning and stadium addresses of a sport from its name, and declares both to the
 * content check. The list function walks the open sports whose module registers a parameter class
 * and makes two requests for each, one per address. A sport without that class is passed over
 * without an error, so registering it is what brings a sport into the check.
 */
#include "app/sports/common/sports_assets.h"

#include "app/data/sports/sports_constants.h"
#include "app/data/sports_data_utility.h"
#include "app/sports/common/stadium/stadium.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"
#include "framework/resource/parameter_data_file.h"

namespace App::Sports::SportsAssets {
namespace {

using Id = SportsAlias::Id;

/// A stadium is a template with the StadiumRoot on its root that the match takes its places from.
AssetRequest StadiumRequest(Id sportsId) {
    AssetRequest request = AssetRequest::Of<Template>(GetStadiumRootPath(sportsId));
    request.type = "Template with a StadiumRoot on its root";
    request.fits = [](Asset& asset) {
        // The cast gives null for an asset of another kind; `rooted` then stays false and the
        // asset is refused.
        const auto* stadium = dynamic_cast<Template*>(&asset);
        bool rooted = false;
        // The callback writes to a local by reference, so this relies on `Inspect` running it
        // before it returns.
        if (stadium)
            stadium->Inspect(Unowned([&](GameObject& root) { rooted = root.GetComponent<StadiumRoot>() != nullptr; }));
        return rooted;
    };
    return request;
}

std::vector<AssetRequest> ListRequests() {
    std::vector<AssetRequest> requests;
    for (const Id sportsId : BuiltSports()) {
        const std::string tuned = SportsConstants::GetModuleName_PascalCase(sportsId) + "Parameter";
        requests.push_back(AssetRequest::Tuning(GetParameterPath(sportsId), tuned));
        requests.push_back(StadiumRequest(sportsId));
    }
    return requests;
}

// The constant exists for its initialiser, which makes the declaration during static
// initialisation.
const bool REQUESTED = AssetRequests::Declare(ListRequests);

}  // namespace

std::string GetParameterPath(Id sportsId) {
    return fmt::format("Parameter/{0}/{0}Parameter", SportsDataUtility::GetSportsIdName_PascalCase(sportsId));
}

std::string GetStadiumRootPath(Id sportsId) {
    return fmt::format("Prefabs/Stadium/StadiumRoot_{}01", SportsDataUtility::GetSportsIdName(sportsId));
}

std::vector<Id> BuiltSports() {
    return SportsWithModuleClass<Fwk::ParameterDataFile>("Parameter");
}

std::vector<Id> SportsWithModuleClass(std::string_view suffix, bool (*fits)(const Reflected&)) {
    std::vector<Id> sports;
    for (const auto& row : SportsAlias::ROWS) {
        const auto sportsId = static_cast<Id>(row.id);
        if (!SportsConstants::IsOpen(sportsId)) continue;
        const ClassInfo* module = ClassInfo::Find(SportsConstants::GetModuleName_PascalCase(sportsId).append(suffix));
        // `fits` judges an object by its dynamic type, so an instance is created just for this
        // test.
        if (module && fits(*module->Create())) sports.push_back(sportsId);
    }
    return sports;
}

}  // namespace App::Sports::SportsAssets
