#include "app/sports/shotrn/shotrn_ui_organizer.h"

#include "app/sports/shotrn/shotrn_match_data.h"
#include "app/sports/shotrn/shotrn_special_manager.h"
#include "engine/core/promised.h"

namespace App::Sports::Shotrn {
namespace {

/// The let-go guide stands at the left edge beside the sight, above the reload button and the "Reloading" notice and
/// clear of the shooter's head in the lower right, this far from its place at the bottom of the screen.
constexpr Vec3 INPUT_NAVI_POSITION{-194, 427, 0};

}  // namespace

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
    point->SetSight(aim->aimAreaRect());
    co_await simulate->Initalize();
    co_await point->Initialize();
    co_await target->Initialize();
    InitializeUI();
}

void ShotrnUIOrganizer::InitializeUI() {
    if (inputNavi) {
        inputNavi->SetActive(false);
        inputNavi->SetPos(INPUT_NAVI_POSITION);
    }
    layout->SetActiveAnnounce(false);
    if (Promised(layout->evaluation(), this)) layout->evaluation()->SetActive(false);
    if (Promised(layout->inputNaviTarget(), this)) layout->inputNaviTarget()->SetActive(false);
    if (Promised(layout->reloading(), this)) layout->reloading()->SetActive(false);
    if (Promised(layout->lifeGuard(), this)) layout->lifeGuard()->SetActive(false);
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
