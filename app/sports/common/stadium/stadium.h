#pragma once

#include "app/data/alias/sports_alias.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"
#include "framework/core/singleton.h"

namespace App::Sports {

/// Names the scene of each sport's stadium.
class StadiumSceneTable : public Component {
    REFLECT(StadiumSceneTable, Component, FIELDS(m_StadiumSettings))

public:
    static inline const AssetAddress PATH = AssetAddress::Of<Template>("Prefabs/Stadium/StadiumSceneTable");

    struct StadiumSetting {
        REFLECT_RECORD(FIELDS(m_SceneName))
        const std::string& sceneName() const { return m_SceneName; }

        std::string m_SceneName;
    };

    StadiumSceneTable();

    std::string GetSceneFileName(SportsAlias::Id sportsId) const;

private:
    /// By sports id.
    std::vector<StadiumSetting> m_StadiumSettings;
};

/// On the root of what one sport adds to its stadium: the places that a match looks for.
class StadiumRoot : public Fwk::SingletonBehaviour<StadiumRoot> {
    REFLECT(StadiumRoot, Component, FIELDS(m_ObjectRoot, m_ArInfoRoot, m_PosBossEvent, m_FlagRoot))

public:
    /// The parents of the objects that show in only some phases, and of the guide marks.
    Ref<GameObject> objectRoot() const { return m_ObjectRoot; }
    Ref<GameObject> arInfoRoot() const { return m_ArInfoRoot; }
    /// Where a boss stands to be introduced.
    Ref<GameObject> posBossEvent() const { return m_PosBossEvent; }
    Ref<GameObject> flagRoot() const { return m_FlagRoot; }

private:
    Ref<GameObject> m_ObjectRoot, m_ArInfoRoot, m_PosBossEvent, m_FlagRoot;
};

}  // namespace App::Sports
