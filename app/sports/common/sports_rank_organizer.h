#pragma once

#include "app/data/sports/sports_record.h"

namespace App::Sports {

/// Ranks the entrants by one record each. Ranks are dense and start at 0; no record comes first, and a foul last.
/// Entries are kept by player, and the standings apart from them, so a record can be set at any time.
class SportsRankOrganizer {
public:
    struct PlayerRankData {
        int playerIndex = 0;
        int record = 0;
        bool finish = false;
    };

    void Initialize(int entryCount, bool sortTypeAscending);
    /// For the entrants of the running match, ordered as its kind of record is.
    void Initialize();
    /// The player's entry; the standings change at the next update.
    void SetRankData(int playerIndex, int record, bool finish);
    void UpdateRank();
    /// Gives the opponents the stage's records, and updates.
    void ReflectComScore();
    /// Updates, and fills the match's result work.
    void SetResult();

    int GetRank(int playerIndex) const { return m_Rank.at(playerIndex); }
    /// Before the last update.
    int GetRankOld(int playerIndex) const { return m_RankOld.at(playerIndex); }
    int GetRecord(int playerIndex) const;
    /// The entry in that place of the standings at the last update, with its record as it is now.
    PlayerRankData GetSortedPlayerRankData(int rankingIndex) const {
        return m_PlayerRankData.at(m_Order.at(rankingIndex));
    }
    /// By player; all zero for one who has no entry.
    PlayerRankData GetInitializePlayerRankData(int playerIndex) const;

private:
    const PlayerRankData* Find(int playerIndex) const;

    /// Indexed by player.
    std::vector<PlayerRankData> m_PlayerRankData;
    /// Player indexes, first place first, as of the last update.
    std::vector<int> m_Order;
    std::vector<int> m_Rank;
    std::vector<int> m_RankOld;
    bool m_SortTypeAscending = false;
    int m_EntryCount = 0;
};

}  // namespace App::Sports
