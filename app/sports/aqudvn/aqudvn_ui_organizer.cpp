#include "app/sports/aqudvn/aqudvn_ui_organizer.h"

namespace App::Sports::Aqudvn {
namespace {

/// The title of the counter of special rings.
constexpr int TEXT_SP_COMBO = 2530;
/// The unit beside the plunge's angle, and its title.
constexpr int TEXT_DEGREES = 928005;
constexpr int TEXT_ENTRY = 928004;

}  // namespace

void AqudvnUIOrganizer::OnCreateUI() {
    CreateUI(SportsUIResourceTable::ID::INPUT_NAVI, m_InputNavi);
}

Task AqudvnUIOrganizer::OnInitializeUI() {
    m_InputNavi->SetActive(false);
    m_Layout->evaluation()->SetActive(false);
    m_Layout->score()->SetActive(false);
    m_Layout->rotationCombo()->SetActive(false);
    m_Layout->spCombo()->SetActive(false);
    m_Layout->inputCombo()->SetActive(false);
    m_Layout->inputNaviTarget()->SetActive(false);
    m_Layout->spCombo()->SetTitleText(TEXT_SP_COMBO);
    m_Layout->inputCombo()->SetTitleText(TEXT_ENTRY);
    m_Layout->inputCombo()->SetTitleComboText(TEXT_DEGREES);
    m_Layout->HideStick();
    m_InputNavi->SetPos(0, 0, 0);
    co_return;
}

}  // namespace App::Sports::Aqudvn
