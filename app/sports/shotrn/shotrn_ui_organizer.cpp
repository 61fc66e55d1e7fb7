#include "app/sports/shotrn/shotrn_ui_organizer.h"

#include "app/sports/shotrn/shotrn_match_data.h"
#include "app/sports/shotrn/shotrn_special_manager.h"

namespace App::Sports::Shotrn {

Task ShotrnUIOrganizer::Create(ShotrnGameMetaDataManager& metaDataManager, ShotrnSpecialManager& spManager) {
    using ID = SportsUIResourceTable::ID;
    CreateUI(ID::LayoutShotrn, layout);
    CreateUI(ID::INPUT_NAVI, inputNavi);
    CreateUI(ID::ShotrnAim, aim);
    CreateUI(ID::ShotrnPoint, point);
    CreateUI(ID::ShotrnTarget, target);
    CreateUI(ID::ShotrnSimulate, simulate);
    CreateOpeningInfo();
    co_await WaitCreation();
    if (!layout || !aim || !point || !target || !simulate) throw DataError("the clay-shooting HUD lacks a part");
    layout->Initialize(metaDataManager, spManager);
    aim->Initialize(spManager);
    co_await simulate->Initalize();
    co_await point->Initialize();
    co_await target->Initialize();
    InitializeUI();
}

void ShotrnUIOrganizer::InitializeUI() {
    if (inputNavi) inputNavi->SetActive(false);
    layout->SetActiveAnnounce(false);
    if (layout->evaluation()) layout->evaluation()->SetActive(false);
    if (layout->inputNaviTarget()) layout->inputNaviTarget()->SetActive(false);
    if (layout->reloading()) layout->reloading()->SetActive(false);
    if (layout->lifeGuard()) layout->lifeGuard()->SetActive(false);
    SetOpeningInfo(*layout);
}

void ShotrnUIOrganizer::Release() {
    EventUIOrganizer::Release();
    layout = {};
    inputNavi = {};
    aim = {};
    point = {};
    simulate = {};
    target = {};
}

}  // namespace App::Sports::Shotrn
