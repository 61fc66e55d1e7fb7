/*
 * Sets up the race HUD once its layout has loaded, and releases the speed meter before the base
 * class cleans up.
 */
#include "app/sports/common/track/track_ui_organizer.h"

namespace App::Sports {

void TrackUIOrganizer::OnCreateUI() {
    CreateUI(SportsUIResourceTable::ID::INPUT_NAVI, m_InputNavi);
}

Task TrackUIOrganizer::OnInitializeUI() {
    m_Layout->Load(Bind(this, [this] { m_IsLayoutLoaded = true; }));
    // Loading ends in a callback, and InitializeUI uses the layout's parts, so it has to wait.
    co_await Until([this] { return m_IsLayoutLoaded; });
    InitializeUI();
}

void TrackUIOrganizer::InitializeUI() {
    m_InputNavi->SetActive(false);
    recordTimer()->SetTime(0, RecordTypeAlias::Id::TimeType_XX_XXX);
    rank()->SetRank(0);
    evaluation()->SetActive(false);
    SetActiveGauges(false);
}

void TrackUIOrganizer::SetActive(bool active) {
    if (m_Layout) m_Layout->SetActive(active);
}

void TrackUIOrganizer::Release() {
    // speedMeter() goes through the layout, so the layout is tested first.
    if (m_Layout && speedMeter()) speedMeter()->Release();
    EventUIOrganizer::Release();
}

}  // namespace App::Sports
