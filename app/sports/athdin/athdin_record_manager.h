#pragma once

#include "app/data/alias/character_alias.h"
#include "app/sports/common/sports_rank_organizer.h"

namespace App::Sports::Athdin {

class AthdinGhostManager;
class AthdinWork;

/// The standings of the match and its board of records. Entry 0 is the user; the others are the stage's records,
/// or entry 1 the challenger of a letter.
class AthdinRecordManager {
public:
    void Initialize(const AthdinGhostManager* ghostManager);
    void SetPlayerRecord(int record) { m_RankOrganizer.SetRankData(0, record, true); }
    /// Shows each slot of the board as the standings stood at the start; slot 0 is the user throughout.
    void UpdateRecordUI();
    void SetRecordUI(int index, CharacterAlias::Id characterId, int record);
    void SetupUI() { UpdateRecordUI(); }
    void SetupResult() { m_RankOrganizer.SetResult(); }
    const SportsRankOrganizer& rankOrganizer() const { return m_RankOrganizer; }

private:
    Ref<AthdinWork> m_Work;
    SportsRankOrganizer m_RankOrganizer;
    int m_EntryCount = 0;
    bool m_IsChallengeLetter = false;
    bool m_IsExtra = false;
    const AthdinGhostManager* m_GhostManager = nullptr;
};

}  // namespace App::Sports::Athdin
