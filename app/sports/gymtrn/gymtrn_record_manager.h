#pragma once

#include "app/sports/common/sports_rank_organizer.h"

namespace App::Sports::Gymtrn {

class GymtrnWork;

/// The player's total of announced points, the rank list with the stage's records, and the result.
class GymtrnRecordManager {
public:
    void Initialize();
    void SetPlayerRecord(int points);
    /// The HUD's four rows, in the order of the ranking made at the start.
    void UpdateRecordUI();
    void SetupUI() { UpdateRecordUI(); }
    void SetRecordUI(int row, int characterId, int record);
    void SetupResult();

    RecordTypeAlias::Id formatType() const { return m_FormatType; }
    int playerScore() const { return m_PlayerScore; }

private:
    Ref<GymtrnWork> m_Work;
    SportsRankOrganizer m_RankOrganizer;
    RecordTypeAlias::Id m_FormatType{};
    int m_PlayerScore = 0;
    int m_EntryCount = 0;
};

}  // namespace App::Sports::Gymtrn
