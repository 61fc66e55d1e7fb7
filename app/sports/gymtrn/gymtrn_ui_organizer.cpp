#include "app/sports/gymtrn/gymtrn_ui_organizer.h"

namespace App::Sports::Gymtrn {
namespace {

/// The title of the counter of bonus gestures in a row.
constexpr int TEXT_BONUS = 913072;

}  // namespace

Task GymtrnUIOrganizer::Create() {
    CreateUI(SportsUIResourceTable::ID::LayoutGymtrn, m_Layout);
    CreateUI(SportsUIResourceTable::ID::INPUT_NAVI, m_InputNavi);
    CreateOpeningInfo();
    co_await WaitCreation();
    InitializeUI();
}

void GymtrnUIOrganizer::InitializeUI() {
    m_InputNavi->SetActive(false);
    m_Layout->SetActiveAnnounce(false);
    m_Layout->evaluation()->SetActive(false);
    m_Layout->combo()->SetActive(false);
    m_Layout->comboPerfect()->SetActive(false);
    m_Layout->input()->SetActive(false);
    m_Layout->inputBonus()->SetActive(false);
    m_Layout->inputTimer()->SetActive(false);
    m_Layout->inputInfo()->SetActive(false);
    m_InputNavi->SetPos(0, -300, 0);
    m_Layout->comboPerfect()->SetTitleText(TEXT_BONUS);
    SetOpeningInfo(*m_Layout);
}

void GymtrnUIOrganizer::SetActive(bool active) {
    if (m_Layout) m_Layout->SetActive(active);
}

}  // namespace App::Sports::Gymtrn
