/*
 * Keeps the player's running score and ranks it against the other entries. Initialize must come
 * first, since it sets the entry count and the work that the other methods use. Points then go
 * into slot 0 of the rank organizer, UpdateRecordUI draws the sorted entries, and SetupResult
 * closes the ranking and passes the score on.
 */
#include "app/sports/gymtrn/gymtrn_record_manager.h"

#include "app/sports/common/ghost/challenge_letter_data_organizer.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/gymtrn/gymtrn_work.h"

namespace App::Sports::Gymtrn {
namespace {

constexpr int RECORD_ROWS = 4;

}  // namespace

void GymtrnRecordManager::Initialize() {
    m_Work = &GymtrnWork::instance();
    m_FormatType = SportsInformation::recordFormat();
    m_EntryCount = SportsInformation::bootParameter().entryCount;
    m_RankOrganizer.Initialize(m_EntryCount, SportsInformation::isRecordAscending());
    m_RankOrganizer.SetRankData(0, 0, true);
    m_RankOrganizer.ReflectComScore();
    const std::shared_ptr<ChallengeLetterDataOrganizer>& letter = SportsInformation::challengeLetterDataOrganizer();
    // The letter's first score takes slot 1, so there must be a second entry, and the list must
    // not be empty before front() is called.
    if (SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter) && letter && m_EntryCount > 1 &&
        !letter->GetOutputData().empty()) {
        m_RankOrganizer.SetRankData(1, letter->GetOutputData().front(), true);
        m_RankOrganizer.UpdateRank();
    }
    m_PlayerScore = 0;
}

// Takes the points of one gain, not a total: 300 and then 200 leave 500 in slot 0.
void GymtrnRecordManager::SetPlayerRecord(int points) {
    m_PlayerScore += points;
    m_RankOrganizer.SetRankData(0, m_PlayerScore, true);
}

void GymtrnRecordManager::SetRecordUI(int row, int characterId, int record) {
    const Ref<UI::Sports::Parts::UISportsRecordPointListController> list =
        m_Work->uiOrganizer().layout()->recordPointList();
    list->SetActiveRecord(row, true);
    list->SetCharacter(row, characterId);
    list->SetPoint(row, m_FormatType, record);
}

void GymtrnRecordManager::UpdateRecordUI() {
    const Ref<UI::Sports::Parts::UISportsRecordPointListController> list =
        m_Work->uiOrganizer().layout()->recordPointList();
    for (int row = 0; row < RECORD_ROWS; ++row) {
        // Rows without an entry are hidden: two entries fill rows 0 and 1 and clear 2 and 3.
        // Entries past the fourth place are not drawn.
        if (row >= m_EntryCount) {
            list->SetActiveRecord(row, false);
            continue;
        }
        const SportsRankOrganizer::PlayerRankData entry = m_RankOrganizer.GetSortedPlayerRankData(row);
        // The row is a place in the ranking, so character and record are looked up by the entry's
        // playerIndex instead.
        SetRecordUI(row, ToInt(SportsInformation::GetBootCharacterId(entry.playerIndex)),
                    m_RankOrganizer.GetRecord(entry.playerIndex));
    }
}

// Call it after the last SetPlayerRecord, because the letter receives the score as it stands now.
void GymtrnRecordManager::SetupResult() {
    m_RankOrganizer.SetResult();
    if (const std::shared_ptr<ChallengeLetterDataOrganizer>& letter = SportsInformation::challengeLetterDataOrganizer())
        letter->SetInputData({m_PlayerScore});
}

}  // namespace App::Sports::Gymtrn
