#pragma once

#include "app/data/alias/sports_alias.h"
#include "app/data/sports/sports_record.h"

namespace App::Sports {

/// The outcome of one play: each entrant's rank and record, and what they meant for the player.
class PlayResultWork {
public:
    /// `None` when the stage had been cleared before.
    enum class ClearType { None, Clear, Fail, Max };
    enum class PersonalRecordUpdateType { None, FirstTime, NewRecord };

    struct PlayerResult {
        int playerIndex = 0;
        /// 0 is first.
        int rank = 0;
        int resultRecord = SportsRecord::RecordInvalid;
        /// The record that counts for rankings. Only a head-to-head sport sets it apart from `resultRecord`.
        int rankingRecord = SportsRecord::RecordInvalid;
    };

    struct Rewards {
        int tp = 0;
        /// Counts by material, from 1 to 6.
        std::map<int, int> materials;
    };

    PlayResultWork(int entryCount, SportsAlias::Id sportsId);
    void Reset() { *this = PlayResultWork(entryCount(), m_SportsId); }
    int entryCount() const { return static_cast<int>(m_PlayerResult.size()); }

    /// An event sets every entrant's result, and then sorts them.
    void SetPlayerResult(PlayerResult playerResult);
    void MakeSortedPlayerResult();
    const PlayerResult& GetPlayerResult(int playerIndex) const { return m_PlayerResult.at(playerIndex); }
    /// By rank, and equal ranks by slot.
    const PlayerResult& GetSortedPlayerResult(int rankingIndex) const { return m_SortedPlayerResult.at(rankingIndex); }
    void SetSortedPlayerResult(int rankingIndex, const PlayerResult& playerResult) {
        m_SortedPlayerResult.at(rankingIndex) = playerResult;
    }

    ClearType clearType() const { return m_ClearType; }
    void SetClearType(ClearType type) { m_ClearType = type; }
    PersonalRecordUpdateType personalRecordUpdateType() const { return m_PersonalRecordUpdateType; }
    void SetPersonalRecordUpdateType(PersonalRecordUpdateType type) { m_PersonalRecordUpdateType = type; }
    /// While set, `SetPlayerResult` does nothing.
    bool isSetLock() const { return m_IsSetLock; }
    void SetIsSetLock(bool isLocked) { m_IsSetLock = isLocked; }
    const Rewards& rewards() const { return m_Rewards; }
    void SetRewards(Rewards rewards) { m_Rewards = std::move(rewards); }

private:
    ClearType m_ClearType = ClearType::None;
    PersonalRecordUpdateType m_PersonalRecordUpdateType = PersonalRecordUpdateType::None;
    bool m_IsSetLock = false;
    Rewards m_Rewards;
    std::vector<PlayerResult> m_PlayerResult;
    std::vector<PlayerResult> m_SortedPlayerResult;
    SportsAlias::Id m_SportsId = SportsAlias::Id::None;
};

}  // namespace App::Sports
