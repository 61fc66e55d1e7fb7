/*
 * Maps each sport to its stadium scene, and lists the scenes of the built sports as asset
 * requests. The list is read from the table component in the template, so what counts there is the
 * template's data and not only the constructor's defaults.
 */
#include "app/sports/common/stadium/stadium.h"

#include "app/sports/common/sports_assets.h"

namespace App::Sports {
namespace {

/// The scene of every sport whose module is built, as the table's template names it.
std::vector<AssetRequest> ListScenes() {
    std::vector<AssetRequest> requests;
    const auto table = std::dynamic_pointer_cast<Template>(Assets::Require(StadiumSceneTable::PATH));
    // Without the template the list is empty, whereas a template that lacks the table component
    // throws.
    if (!table) return requests;
    table->Inspect(Unowned([&requests](GameObject& root) {
        const Ref<StadiumSceneTable> scenes = root.GetComponent<StadiumSceneTable>();
        if (!scenes) throw DataError("there is no StadiumSceneTable at the root of its template");
        for (const SportsAlias::Id sportsId : SportsAssets::BuiltSports()) {
            requests.push_back(AssetRequest::Of<Template>(scenes->GetSceneFileName(sportsId)));
        }
    }));
    return requests;
}

const bool REQUESTED = AssetRequests::Declare(ListScenes);

}  // namespace

REGISTER(StadiumSceneTable);
REGISTER(StadiumRoot);

// Ids 0 to Athdin share the first scene. The scenes below take the ids after it in turn, so Athdin
// + 1 gets "QZB_arcinn01", and their order must follow the enum.
StadiumSceneTable::StadiumSceneTable() : m_StadiumSettings(ToInt(SportsAlias::Id::Athdin) + 1, {"QZA_athhun01"}) {
    for (const char* scene :
         {"QZB_arcinn01", "QZC_shotrn01", "QZC_shotkn01", "QZE_aqudvn01", "QZF_gymtrn01", "QZG_cycbmn01",
          "QZH_spocln01", "QZI_badsin01", "QZJ_tabsin01", "QZK_fenein01", "QZL_karinn01"}) {
        m_StadiumSettings.push_back({scene});
    }
}

std::string StadiumSceneTable::GetSceneFileName(SportsAlias::Id sportsId) const {
    // `at` throws for an id beyond the table.
    return "Scenes/Stadium" + m_StadiumSettings.at(ToInt(sportsId)).sceneName();
}

}  // namespace App::Sports
