/*
 * Creates the javelin's HUD pieces, waits for them, puts them in their starting state, mostly
 * hidden, and hides the counters again on release.
 */
#include "app/sports/athjan/athjan_ui_organizer.h"

namespace App::Sports::Athjan {

Task AthjanUIOrganizer::Initialize() {
    using ID = SportsUIResourceTable::ID;
    CreateUI(ID::LayoutAthjan, layout);
    CreateUI(ID::INPUT_NAVI, inputNavi);
    CreateUI(ID::AthjanAim, aim);
    CreateUI(ID::AthjanInput, longTouchInput);
    CreateOpeningInfo();
    // InitializeUI skips a piece whose reference is empty, so it has to come after this wait, or
    // the piece would keep its created state.
    co_await WaitCreation();
    InitializeUI();
}

void AthjanUIOrganizer::InitializeUI() {
    if (inputNavi) {
        inputNavi->SetActive(false);
        inputNavi->transform()->SetLocalPosition({0, -300, 0});
    }
    if (layout) {
        layout->SetActiveAnnounce(false);
        layout->eveluation()->SetActive(false);
        layout->endLineDistance()->SetActive(false);
        layout->recordDecided()->SetActive(false);
        layout->recordCount()->SetActive(false);
        layout->ringCount()->SetTitleText(TEXT_RING_COUNT);
        layout->airDashCount()->SetTitleText(TEXT_AIR_DASH_COUNT);
        layout->ringCount()->SetActive(false);
        layout->airDashCount()->SetActive(false);
        SetOpeningInfo(*layout);
    }
    if (aim) aim->SetActive(false);
    if (longTouchInput) longTouchInput->SetActive(false);
}

// The counters are hidden while the layout is still held, before the base class releases its part.
void AthjanUIOrganizer::Release() {
    if (layout) {
        layout->ringCount()->SetActive(false);
        layout->airDashCount()->SetActive(false);
    }
    EventUIOrganizer::Release();
}

}  // namespace App::Sports::Athjan
