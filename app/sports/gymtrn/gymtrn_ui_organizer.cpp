/*
 * Creates the input guide, then hides it and the parts of the layout that start out unseen, and
 * sets the guide's place and a counter's title.
 */
#include "app/sports/gymtrn/gymtrn_ui_organizer.h"

namespace App::Sports::Gymtrn {
namespace {

/// The title of the counter of bonus gestures in a row.
constexpr int TEXT_BONUS = 913072;

}  // namespace

void GymtrnUIOrganizer::OnCreateUI() {
    CreateUI(SportsUIResourceTable::ID::INPUT_NAVI, m_InputNavi);
}

Task GymtrnUIOrganizer::OnInitializeUI() {
    // The guide and the layout are used here without a null check, so both must exist before this
    // runs.
    m_InputNavi->SetActive(false);
    m_Layout->evaluation()->SetActive(false);
    m_Layout->combo()->SetActive(false);
    m_Layout->comboPerfect()->SetActive(false);
    m_Layout->input()->SetActive(false);
    m_Layout->inputBonus()->SetActive(false);
    m_Layout->inputTimer()->SetActive(false);
    m_Layout->inputInfo()->SetActive(false);
    m_InputNavi->SetPos(0, -300, 0);
    m_Layout->comboPerfect()->SetTitleText(TEXT_BONUS);
    co_return;
}

void GymtrnUIOrganizer::SetActive(bool active) {
    if (m_Layout) m_Layout->SetActive(active);
}

}  // namespace App::Sports::Gymtrn
