/*
 * Requests the climbing screen's layouts, waits until they are created, and then sets their
 * starting state. `SetActive` and `GetButtonState` may be called before the layout exists, but
 * `InitializeUI` may not.
 */
#include "app/sports/spocln/spocln_ui_organizer.h"

namespace App::Sports::Spocln {

/// The input guide rests this far below the middle of the screen.
constexpr Vec3 INPUT_NAVI_REST{0, -300, 0};
constexpr int STARTING_RANK = 2;

Task SpoclnUIOrganizer::Create() {
    CreateUI(SportsUIResourceTable::ID::LayoutSpocln, m_Layout);
    CreateUI(SportsUIResourceTable::ID::INPUT_NAVI, m_InputNavi);
    CreateOpeningInfo();
    // `InitializeUI` uses both layouts without checking them, so it has to come after this wait.
    co_await WaitCreation();
    InitializeUI();
}

void SpoclnUIOrganizer::InitializeUI() {
    m_InputNavi->SetActive(false);
    m_Layout->SetActiveAnnounce(false);
    m_Layout->rank()->SetRank(STARTING_RANK);
    m_Layout->timer()->SetTime(0, RecordTypeAlias::Id::TimeType_XX_XXX);
    m_InputNavi->SetPos(INPUT_NAVI_REST);
    SetOpeningInfo(*m_Layout);
}

void SpoclnUIOrganizer::SetActive(bool active) {
    if (m_Layout) m_Layout->SetActive(active);
}

SpoclnUIOrganizer::Layout::ButtonState SpoclnUIOrganizer::GetButtonState(Layout::ButtonType type) const {
    return m_Layout ? m_Layout->GetButtonState(type) : Layout::ButtonState::None;
}

}  // namespace App::Sports::Spocln
