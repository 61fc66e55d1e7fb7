/*
 * Builds the bout's HUD, sets its first look and shows a notice when a guard succeeds. Create asks
 * for the layout, the touch guide and the opening panels, then waits, so that InitializeUI works
 * on what has been made. Later calls go through m_Layout and do nothing while it is empty.
 */
#include "app/sports/fenein/fenein_ui_organizer.h"

#include "app/data/text.h"
#include "app/sports/fenein/fenein_constants.h"
#include "engine/core/promised.h"

namespace App::Sports::Fenein {

namespace {

constexpr int TEXT_JUST_GUARD = 2812;

}  // namespace

Task FeneinUIOrganizer::Create() {
    CreateUI(SportsUIResourceTable::ID::LayoutFenein, m_Layout);
    CreateUI(SportsUIResourceTable::ID::INPUT_NAVI, m_InputNavi);
    CreateOpeningInfo();
    co_await WaitCreation();
    InitializeUI();
}

// The guide is handled before the layout is tested, so a missing layout still leaves the guide
// hidden and in place.
void FeneinUIOrganizer::InitializeUI() {
    if (m_InputNavi) {
        m_InputNavi->SetActive(false);
        m_InputNavi->SetPos({0, -300, 0});
    }
    if (!m_Layout) return;
    if (const auto board = m_Layout->scoreboard(); Promised(board, this)) board->SetAllTurnOff();
    m_Layout->SetActiveAnnounce(false);
    if (const auto combo = m_Layout->combo(); Promised(combo, this)) combo->SetActive(false);
    SetOpeningInfo(*m_Layout);
}

void FeneinUIOrganizer::DeactivateUI() {
    if (!m_Layout) return;
    if (const auto board = m_Layout->scoreboard(); Promised(board, this)) board->SetActive(false);
    for (const auto& rank : m_Layout->rankScore()) {
        if (rank) rank->SetActive(false);
    }
    if (const auto pad = m_Layout->characterController(); Promised(pad, this)) {
        pad->SetActive(false);
        pad->SetInteractableAll(false);
    }
    if (const auto own = m_Layout->ownActionGuage(); Promised(own, this)) own->SetActive(false);
    if (const auto other = m_Layout->opponentActionGauge(); Promised(other, this)) other->SetActive(false);
    // Each fencer has a notice of its own, at 0 and 1 like the fencers.
    for (int index = 0; index < 2; ++index) StopPlaySkillNotice(index);
}

// The player index in the message picks whose notice plays. Nothing here hides it again: that
// takes StopPlaySkillNotice or DeactivateUI.
void FeneinUIOrganizer::OnRecieveMessage(MessageData& data) {
    if (data.id != FeneinMessageId::SuccessGuard || !m_Layout) return;
    if (const auto* guard = data.As<FeneinSuccessGuardMessageData>()) {
        if (const auto notice = m_Layout->GetPlaySkillNoticeController(guard->successGuardPlayerIndex);
            Promised(notice, this)) {
            notice->SetActive(true);
            notice->Play(GetText(TEXT_JUST_GUARD));
        }
    }
}

void FeneinUIOrganizer::StopPlaySkillNotice(int playerIndex) {
    if (!m_Layout) return;
    if (const auto notice = m_Layout->GetPlaySkillNoticeController(playerIndex); Promised(notice, this))
        notice->SetActive(false);
}

void FeneinUIOrganizer::SetActive(bool active) {
    if (m_Layout) m_Layout->SetActive(active);
}

}  // namespace App::Sports::Fenein
