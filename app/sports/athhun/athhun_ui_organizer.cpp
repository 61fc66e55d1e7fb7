/*
 * Sets up the hurdles' screen on top of the shared track one: a second input guide, two combo
 * counters and the jump gauge. OnCreateUI makes the guide that InitializeUI then places and hides,
 * so creation has to come first.
 */
#include "app/sports/athhun/athhun_ui_organizer.h"

#include "app/sports/athhun/athhun_work.h"

namespace App::Sports::Athhun {
namespace {

constexpr int TEXT_COMBO_CLEARED = 2230;
constexpr int TEXT_COMBO_SP_DASH = 2870;

}  // namespace

void AthhunUIOrganizer::OnCreateUI() {
    CreateUI(SportsUIResourceTable::ID::INPUT_NAVI, m_InputNavi2);
    TrackUIOrganizer::OnCreateUI();
}

void AthhunUIOrganizer::InitializeUI() {
    TrackUIOrganizer::InitializeUI();
    const AthhunParameter::Sequence& sequence = AthhunWork::instance().parameter()->sequence;
    m_InputNavi2->SetActive(false);
    m_InputNavi2->SetPos({sequence.LandSpActionDashNaviOffsetX, sequence.LandSpActionDashNaviOffsetY, 0});
    combo0()->SetTitleText(TEXT_COMBO_CLEARED);
    combo1()->SetTitleText(TEXT_COMBO_SP_DASH);
    // Both counters start hidden; their titles are already set for when they are shown.
    HideCombos();
    startDelayTimer()->SetActive(false);
}

void AthhunUIOrganizer::SetActiveGauges(bool active) {
    TrackUIOrganizer::SetActiveGauges(active);
    jumpGauge()->SetActive(active);
}

void AthhunUIOrganizer::HideCombos() const {
    combo0()->SetActive(false);
    combo1()->SetActive(false);
}

}  // namespace App::Sports::Athhun
