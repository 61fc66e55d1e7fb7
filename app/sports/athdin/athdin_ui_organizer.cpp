#include "app/sports/athdin/athdin_ui_organizer.h"

namespace App::Sports::Athdin {
namespace {

/// Where the input guide stands, above its usual place.
constexpr Vec3 INPUT_NAVI_POSITION{0, 450, 0};

}  // namespace

Task AthdinUIOrganizer::Create() {
    CreateUI(SportsUIResourceTable::ID::LayoutAthdin, layout);
    CreateUI(SportsUIResourceTable::ID::INPUT_NAVI, inputNavi);
    CreateUI(SportsUIResourceTable::ID::AthdinSelectHammer, selectHammer);
    CreateOpeningInfo();
    co_await WaitCreation();
    InitializeUI();
}

void AthdinUIOrganizer::InitializeUI() {
    inputNavi->SetPos(INPUT_NAVI_POSITION);
    inputNavi->SetActive(false);
    layout->evaluation()->SetActive(false);
    layout->combo()->SetTitleText(TEXT_COMBO_TITLE);
    layout->combo()->SetActive(false);
    layout->turnCount()->SetActive(false);
    layout->SetActiveAnnounce(false);
    layout->throwGauge()->SetActive(false);
    layout->countDown()->SetActive(false);
    layout->recordDecided()->SetActive(false);
    SetOpeningInfo(*layout);
    selectHammer->SetActive(false);
}

}  // namespace App::Sports::Athdin
