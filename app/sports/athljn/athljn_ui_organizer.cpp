#include "app/sports/athljn/athljn_ui_organizer.h"
#include "engine/core/promised.h"

namespace App::Sports::Athljn {
namespace {

/// The touch guide stands on the runway below the jumper, this far up from its place at the bottom of the screen.
constexpr Vec3 INPUT_NAVI_POSITION{0, 150, 0};

}  // namespace

void AthljnUIOrganizer::OnCreateUI() {
    CreateUI(SportsUIResourceTable::ID::INPUT_NAVI, m_InputNavi);
}

Task AthljnUIOrganizer::OnInitializeUI() {
    m_InputNavi->SetActive(false);
    m_InputNavi->SetPos(INPUT_NAVI_POSITION);
    for (const bool runUp : {false, true}) m_Layout->evaluation(runUp)->SetActive(false);
    m_Layout->combo()->SetActive(false);
    m_Layout->playerResult()->SetActive(false);
    m_Layout->timingGauge()->SetActive(false);
    if (Promised(m_Layout->replay(), this)) m_Layout->replay()->SetActive(false);
    co_return;
}

}  // namespace App::Sports::Athljn
