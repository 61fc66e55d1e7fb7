#include "app/sports/athdin/athdin_ui_organizer.h"

namespace App::Sports::Athdin {
namespace {

/// Where the input guide stands in the turns, above its usual place and clear over the thrower's head.
constexpr Vec3 INPUT_NAVI_POSITION{0, 540, 0};
/// And in the flight: the distance and the grade stand over the middle, and the hammer flies up the middle and right.
constexpr Vec3 INPUT_NAVI_FLIGHT_POSITION{-190, 300, 0};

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

void AthdinUIOrganizer::PlayGuideInTurns(UI::Sports::Parts::InputNaviType type) const {
    inputNavi->SetPos(INPUT_NAVI_POSITION);
    inputNavi->Play(type, false);
}

void AthdinUIOrganizer::PlayGuideInFlight(UI::Sports::Parts::InputNaviType type, bool special) const {
    inputNavi->SetPos(INPUT_NAVI_FLIGHT_POSITION);
    inputNavi->Play(type, special);
}

}  // namespace App::Sports::Athdin
