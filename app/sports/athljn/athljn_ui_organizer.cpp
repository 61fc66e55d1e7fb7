#include "app/sports/athljn/athljn_ui_organizer.h"

namespace App::Sports::Athljn {

void AthljnUIOrganizer::OnCreateUI() {
    CreateUI(SportsUIResourceTable::ID::INPUT_NAVI, m_InputNavi);
}

Task AthljnUIOrganizer::OnInitializeUI() {
    m_InputNavi->SetActive(false);
    m_InputNavi->SetPos(0, -330, 0);
    m_Layout->evaluation()->SetActive(false);
    m_Layout->combo()->SetActive(false);
    m_Layout->playerResult()->SetActive(false);
    m_Layout->timingGauge()->SetActive(false);
    if (m_Layout->replay()) m_Layout->replay()->SetActive(false);
    co_return;
}

}  // namespace App::Sports::Athljn
