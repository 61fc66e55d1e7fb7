#include "app/sports/common/stadium/stadium.h"

namespace App::Sports {

REGISTER(StadiumSceneTable);
REGISTER(StadiumRoot);

StadiumSceneTable::StadiumSceneTable() : m_StadiumSettings(ToInt(SportsAlias::Id::Athdin) + 1, {"QZA_athhun01"}) {
    for (const char* scene :
         {"QZB_arcinn01", "QZC_shotrn01", "QZC_shotkn01", "QZE_aqudvn01", "QZF_gymtrn01", "QZG_cycbmn01",
          "QZH_spocln01", "QZI_badsin01", "QZJ_tabsin01", "QZK_fenein01", "QZL_karinn01"}) {
        m_StadiumSettings.push_back({scene});
    }
}

std::string StadiumSceneTable::GetSceneFileName(SportsAlias::Id sportsId) const {
    return "Scenes/Stadium" + m_StadiumSettings.at(ToInt(sportsId)).sceneName();
}

}  // namespace App::Sports
