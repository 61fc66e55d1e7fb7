/*
 * Joins a character in a match slot to its ghost controller. Initialize takes over the slot's
 * setup and readies the ghost and then the character; the two update hooks run playback before the
 * event's own update and recording after its late update.
 */
#include "app/sports/common/player/player_base.h"

#include "app/data/sports/sports_table_utility.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/global/sports_debug_menu.h"

namespace App::Sports {

REGISTER(PlayerBase);

Task PlayerBase::Initialize(PlayerSetupParameter setupParameter) {
    m_PlayerIndex = setupParameter.playerIndex;
    m_PlayerType = setupParameter.playerType;
    m_ComAiLevel = setupParameter.comAiLevel;
    m_UnlockSpAction = setupParameter.unlockSpAction;
    // Comes before the character's setup, so an unusable recording throws before any of that work
    // starts.
    if (!m_GhostController.Initialize(setupParameter.ghostSetupParameter))
        throw DataError("the ghost cannot be played");
    co_await CharacterBase::Initialize(setupParameter.characterSetupParameter);
    MessageSender::AddBroadCastList(gameObject());
    co_await NextTick();
}

void PlayerBase::Release() {
    // Updates stop first, so no hook runs on a character that is being released.
    SetUpdateStart(false);
    CharacterBase::Release();
    if (const auto& letter = SportsInformation::challengeLetterDataOrganizer()) m_GhostController.Release(*letter);
}

bool PlayerBase::IsDrivenByUser() const {
    return IsUser() && !SportsDebugMenu::comAll();
}

// Together with IsDrivenByUser this keeps one driver for a user: comAll moves the user from that
// test to this one.
bool PlayerBase::IsDrivenByCom() const {
    return IsCom() || (IsUser() && SportsDebugMenu::comAll());
}

bool PlayerBase::IsUnlockSpAction(SportsAlias::Id sportsId, bool sub) const {
    return m_UnlockSpAction.contains(SportsUtility::GetUnlockSpActionId(sportsId, characterId(), sub));
}

Fwk::CRI::AudioHandlePtr PlayerBase::PlaySEAll(Data::RowId id) {
    return PlaySe(id);
}

void PlayerBase::StopSE(const Fwk::CRI::AudioHandlePtr& handle) {
    if (handle) handle->Stop();
}

void PlayerBase::OnCharacterUpdate() {
    m_GhostController.UpdatePlay();
    OnPlayerUpdate();
}

void PlayerBase::OnCharacterLateUpdate() {
    OnPlayerLateUpdate();
    m_GhostController.UpdateRecord();
}

}  // namespace App::Sports
