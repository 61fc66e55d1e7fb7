/*
 * Turns one record per entrant into ranks. Records are stored by player, and `UpdateRank` sorts a
 * separate list of player indexes by standing, then walks it to number the ranks. `Initialize`
 * must come first, as it sizes all the tables. The opponents' records can be filled in from the
 * stage data, and the outcome is written to the match's result work.
 */
#include "app/sports/common/sports_rank_organizer.h"

#include "app/data/sports/play_result_work.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/sports/common/sports_information.h"

namespace App::Sports {
namespace {

/// Lower is better, and equal standings share a rank.
std::pair<int, int64_t> StandingOf(const SportsRankOrganizer::PlayerRankData& entry, bool isAscending) {
    // Pairs compare the group first, so the order of these names decides the standings: with
    // ascending records, a finisher on 1050 precedes an unfinished entrant on 900.
    enum Group { NO_RECORD, FINISHED, UNFINISHED, FOUL };
    if (SportsRecord::IsRecordInvalid(entry.record)) return {NO_RECORD, 0};
    if (SportsRecord::IsFoul(entry.record)) return {FOUL, 0};
    // Negating turns a higher-is-better record into a lower-is-better one. The wider type keeps
    // the lowest int from overflowing.
    return {entry.finish ? FINISHED : UNFINISHED, isAscending ? entry.record : -int64_t{entry.record}};
}

}  // namespace

void SportsRankOrganizer::Initialize(int entryCount, bool sortTypeAscending) {
    m_EntryCount = entryCount;
    m_SortTypeAscending = sortTypeAscending;
    m_Rank.assign(entryCount, 0);
    m_RankOld = m_Rank;
    m_PlayerRankData.resize(entryCount);
    m_Order.resize(entryCount);
    for (int index = 0; index < entryCount; ++index) {
        // Needs the resize above, as the index is checked against the table.
        SetRankData(index, SportsRecord::RecordInvalid, false);
        m_Order[index] = index;
    }
}

void SportsRankOrganizer::Initialize() {
    Initialize(SportsInformation::bootParameter().entryCount, SportsInformation::isRecordAscending());
}

void SportsRankOrganizer::SetRankData(int playerIndex, int record, bool finish) {
    m_PlayerRankData.at(playerIndex) = {playerIndex, record, finish};
}

void SportsRankOrganizer::UpdateRank() {
    const auto standing = [this](const PlayerRankData& entry) { return StandingOf(entry, m_SortTypeAscending); };
    // Saved before the ranks are rewritten, for `GetRankOld`.
    m_RankOld = m_Rank;
    // The index breaks ties, so equal entrants stay in player order from one update to the next.
    std::ranges::sort(m_Order, {}, [&](int index) { return std::pair(standing(m_PlayerRankData[index]), index); });
    int rank = 0;
    for (int place = 0; place < m_EntryCount; ++place) {
        const int index = m_Order[place];
        // Comparing neighbours is enough once sorted: finishers on 1050, 1050 and 1100 get ranks
        // 0, 0 and 1.
        if (place > 0 && standing(m_PlayerRankData[index]) != standing(m_PlayerRankData[m_Order[place - 1]])) ++rank;
        m_Rank[index] = rank;
    }
}

void SportsRankOrganizer::ReflectComScore() {
    const bool hasStage = !SportsInformation::IsBootStatus(SportsBootStatus::Bit::DebugTitleBoot);
    const int stageId = SportsInformation::bootParameter().stageId;
    // Player 0 keeps the record already set. Opponent 1 takes the stage's value 0, opponent 2
    // value 1, and so on, all as finished.
    for (int index = 1; index < m_EntryCount; ++index) {
        const float value = hasStage ? StageAndQuestDataUtility::GetComValue(stageId, index - 1) : 0.0f;
        SetRankData(index, SportsRecord::GetEncodeRecord(SportsInformation::recordFormat(), value), true);
    }
    UpdateRank();
}

void SportsRankOrganizer::SetResult() {
    UpdateRank();
    PlayResultWork& result = *SportsInformation::playResultWork();
    for (int index = 0; index < m_EntryCount; ++index)
        result.SetPlayerResult({index, GetRank(index), GetRecord(index)});
    result.MakeSortedPlayerResult();
}

int SportsRankOrganizer::GetRecord(int playerIndex) const {
    const PlayerRankData* entry = Find(playerIndex);
    // An index without an entry gives an invalid record here, where `GetRank` would throw.
    return entry ? entry->record : SportsRecord::RecordInvalid;
}

SportsRankOrganizer::PlayerRankData SportsRankOrganizer::GetInitializePlayerRankData(int playerIndex) const {
    const PlayerRankData* entry = Find(playerIndex);
    return entry ? *entry : PlayerRankData{};
}

const SportsRankOrganizer::PlayerRankData* SportsRankOrganizer::Find(int playerIndex) const {
    const bool isEntrant = playerIndex >= 0 && playerIndex < int(m_PlayerRankData.size());
    return isEntrant ? &m_PlayerRankData[playerIndex] : nullptr;
}

}  // namespace App::Sports
