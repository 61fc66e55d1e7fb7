/*
 * Collects results by player index, then keeps a separate copy ordered by rank.
 */
#include "app/data/sports/play_result_work.h"

#include "app/data/sports_data_utility.h"

namespace App::Sports {

PlayResultWork::PlayResultWork(int entryCount, SportsAlias::Id sportsId)
    : m_PlayerResult(entryCount), m_SortedPlayerResult(entryCount), m_SportsId(sportsId) {}

void PlayResultWork::SetPlayerResult(PlayerResult playerResult) {
    if (m_IsSetLock) return;
    // Outside head-to-head sports this overwrites any ranking record the caller passed.
    if (!SportsDataUtility::IsSportsVersus(m_SportsId)) playerResult.rankingRecord = playerResult.resultRecord;
    m_PlayerResult.at(playerResult.playerIndex) = playerResult;
}

void PlayResultWork::MakeSortedPlayerResult() {
    m_SortedPlayerResult = m_PlayerResult;
    // Player indexes break ties, so equal ranks come out in a fixed order although the sort is not
    // stable.
    std::ranges::sort(m_SortedPlayerResult, {},
                      [](const PlayerResult& result) { return std::pair(result.rank, result.playerIndex); });
}

}  // namespace App::Sports
