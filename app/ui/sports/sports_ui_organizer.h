#pragma once

#include "framework/core/singleton.h"
#include "framework/resource/resource_handle.h"

namespace App::UI::Sports {

/// The templates of everything that a match shows on its HUD.
namespace SportsUIResourceTable {

enum class ID {
    LayoutAth10n,
    LayoutAthhun,
    LayoutAth3sn,
    LayoutAthljn,
    LayoutAthjan,
    LayoutAthdin,
    LayoutArcinn,
    LayoutShotrn,
    LayoutShotkn,
    LayoutAqudvn,
    LayoutGymtrn,
    LayoutCycbmn,
    LayoutSpocln,
    LayoutBadsin,
    LayoutTabsin,
    LayoutFenein,
    LayoutKarinn,
    INPUT_NAVI,
    ArcheryAim,
    ArcherySpecial,
    ArcheryInput,
    ShotrnAim,
    ShotrnBullet,
    ShotrnMissDrawer,
    ShotrnPoint,
    ShotrnSimulate,
    ShotrnTarget,
    AthdinSelectHammer,
    AthjanAim,
    AthjanInput,
    RESULT,
    RESULT_IS_CLEAR,
    BOSS_INTRODUCTION,
    ChallengerInfo,
    ConsecutiveBattleInfo,
};

/// Throws for a value that is no id.
std::string GetFilePath(ID id);

}  // namespace SportsUIResourceTable

/// Loads the HUD of a match onto the lowest UI layer, and keeps the loads so that they can be released together.
class SportsUIOrganizer : public Fwk::Singleton<SportsUIOrganizer> {
public:
    /// Forgets the loads of an earlier match without releasing them.
    void Initialize() { m_HandleList.clear(); }
    /// `onFinish` gets the object of the new element's controller.
    Fwk::ResourceHandlePtr Create(SportsUIResourceTable::ID id, Callback<Ref<GameObject>> onFinish);
    /// Does nothing for a load that is not kept here.
    void Unload(const Fwk::ResourceHandlePtr& handle);
    void UnloadAll();

private:
    std::vector<Fwk::ResourceHandlePtr> m_HandleList;
};

}  // namespace App::UI::Sports

namespace App {
using UI::Sports::SportsUIOrganizer;
namespace SportsUIResourceTable = UI::Sports::SportsUIResourceTable;
}  // namespace App
