/*
 * Requests the layout, the input guide and the opening panel, waits for them together, then sets
 * their idle look. InitializeUI uses both controllers without a check, so it may run only after
 * that wait.
 */
#include "app/sports/cycbmn/cycbmn_ui_organizer.h"

namespace App::Sports::Cycbmn {
namespace {

/// The input guide rests this far below the middle of the screen until the race places it.
constexpr Vec3 INPUT_NAVI_REST{0, -300, 0};

}  // namespace

Task CycbmnUIOrganizer::Create() {
    CreateUI(SportsUIResourceTable::ID::LayoutCycbmn, m_Layout);
    CreateUI(SportsUIResourceTable::ID::INPUT_NAVI, m_InputNavi);
    CreateOpeningInfo();
    co_await WaitCreation();
    InitializeUI();
}

void CycbmnUIOrganizer::InitializeUI() {
    m_InputNavi->SetActive(false);
    m_Layout->eveluation()->SetActive(false);
    m_Layout->SetActiveAnnounce(false);
    m_Layout->startSignal()->ResetSignals();
    m_Layout->startSignal()->SetActive(false);
    m_Layout->ringDashGauge()->SetValue(0);
    m_Layout->ringDashButton()->SetInteractable(false);
    m_Layout->ringDashButton()->SetMaxGuage(false);
    m_InputNavi->SetPos(INPUT_NAVI_REST);
    SetOpeningInfo(*m_Layout);
}

void CycbmnUIOrganizer::SetActive(bool active) {
    if (m_Layout) m_Layout->SetActive(active);
}

// The base releases first, while both references still hold; once they are emptied, SetActive does
// nothing again.
void CycbmnUIOrganizer::Release() {
    EventUIOrganizer::Release();
    m_Layout = {};
    m_InputNavi = {};
}

}  // namespace App::Sports::Cycbmn
