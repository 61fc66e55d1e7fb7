/*
 * Keeps the standings and writes them to the board of records. Initialize sets the entries up from
 * the boot parameters, and either the letter's ghost or the stage's records supply the rivals.
 * UpdateRecordUI then fills the slots through SetRecordUI.
 */
#include "app/sports/athdin/athdin_record_manager.h"

#include "app/sports/athdin/athdin_ghost_manager.h"
#include "app/sports/athdin/athdin_work.h"
#include "app/sports/common/sports_information.h"

namespace App::Sports::Athdin {

void AthdinRecordManager::Initialize(const AthdinGhostManager* ghostManager) {
    m_Work = AthdinWork::instance();
    m_GhostManager = ghostManager;
    m_IsExtra = SportsInformation::IsBootStatus(SportsBootStatus::Bit::Extra);
    m_IsChallengeLetter = SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter);
    m_EntryCount = SportsInformation::bootParameter().entryCount;
    m_RankOrganizer.Initialize(m_EntryCount, SportsInformation::isRecordAscending());
    // A letter without a ghost, or with a single entry, falls through to the stage's records.
    // Otherwise the ghost's total counts in the extra stage and its best score elsewhere.
    if (m_IsChallengeLetter && m_GhostManager && m_EntryCount > 1) {
        const int record = m_IsExtra ? m_GhostManager->totalScore() : m_GhostManager->bestScore();
        m_RankOrganizer.SetRankData(1, record, true);
        m_RankOrganizer.UpdateRank();
        // Written to the board at once, so the layout must already exist; UpdateRecordUI later
        // leaves this slot alone.
        SetRecordUI(1, SportsInformation::GetBootCharacterId(1), record);
        return;
    }
    m_RankOrganizer.ReflectComScore();
}

void AthdinRecordManager::UpdateRecordUI() {
    const auto& layout = m_Work->uiOrganizer.layout;
    const int slots = static_cast<int>(layout->recordNodes().size());
    for (int slot = 0; slot < slots; ++slot) {
        // With 4 slots and 2 entries, slots 2 and 3 are hidden.
        if (slot >= m_EntryCount) {
            layout->recordNodes().at(slot)->SetActive(false);
            continue;
        }
        if (m_IsChallengeLetter && slot > 0) continue;
        const SportsRankOrganizer::PlayerRankData entry = m_RankOrganizer.GetSortedPlayerRankData(slot);
        SetRecordUI(slot, SportsInformation::GetBootCharacterId(entry.playerIndex), entry.record);
    }
}

void AthdinRecordManager::SetRecordUI(int index, CharacterAlias::Id characterId, int record) {
    const auto& layout = m_Work->uiOrganizer.layout;
    // Icons and distances are checked apart, as their lists may differ in length. The cast makes a
    // negative index huge, so it fails both tests.
    if (static_cast<size_t>(index) < layout->icon().size())
        layout->icon().at(index)->SetCharacterId(ToInt(characterId), UI::Common::IconChrType::Normal);
    if (static_cast<size_t>(index) < layout->distance().size())
        layout->distance().at(index)->SetDistance(m_Work->recordType, record);
}

}  // namespace App::Sports::Athdin
