/*
 * Times a race and decides who is ahead and who has finished. Progress values and finishing times
 * go into one record per runner, and each update passes these to the rank organizer, which orders
 * them. `Initialize` sizes everything, and `Update` does nothing until `Start` has run. Once a
 * runner has finished, progress and further goal calls leave the time alone; only a ghost's score
 * replaces it.
 */
#include "app/sports/common/sports_race_organizer.h"

#include "app/data/sports/play_result_work.h"
#include "app/sports/common/sports_information.h"
#include "framework/core/time_manager.h"
#include "framework/math/collision_utilities.h"

namespace App::Sports {

void SportsRaceOrganizer::Initialize(const SetupParameter& setupParameter) {
    m_SetupParameter = setupParameter;
    m_RacePlayer.assign(setupParameter.entryCount, {});
    m_RankOrganizer.Initialize(setupParameter.entryCount, true);
    m_Start = false;
}

void SportsRaceOrganizer::Reset() {
    // With invalid records all runners share rank 0 at the next ranking, until progress is
    // reported.
    std::ranges::fill(m_RacePlayer, RacePlayer{SportsRecord::RecordInvalid, false});
    m_SportsTimer.Stop();
    m_SportsTimer.Reset();
}

void SportsRaceOrganizer::Start() {
    m_SportsTimer.Start(m_SetupParameter.startTimer, m_SetupParameter.timeScale);
    m_Start = true;
}

void SportsRaceOrganizer::Update() {
    if (!m_Start) return;
    m_SportsTimer.Update();
    UpdateRank();
}

void SportsRaceOrganizer::UpdateRank() {
    // Progress and times can share the field, since the ranking puts finishers ahead of the others
    // before it compares values.
    for (int index = 0; const RacePlayer& player : m_RacePlayer)
        m_RankOrganizer.SetRankData(index++, player.record, player.finish);
    m_RankOrganizer.UpdateRank();
}

void SportsRaceOrganizer::SetResult() {
    UpdateRank();
    PlayResultWork& result = *SportsInformation::playResultWork();
    for (int index = 0; index < m_SetupParameter.entryCount; ++index) {
        // A runner still under way is entered with the clock's present time, but ranked by
        // progress.
        result.SetPlayerResult({index, GetRank(index), GetEncodeTimer(index)});
    }
    result.MakeSortedPlayerResult();
}

void SportsRaceOrganizer::SetRankValue(int playerIndex, int value) {
    // From the finish on the record is a time, which a late progress value must not overwrite.
    if (!IsGoal(playerIndex)) m_RacePlayer[playerIndex].record = value;
}

bool SportsRaceOrganizer::CheckGoal(int playerIndex, Vec3 oldPosition, Vec3 nowPosition) {
    if (IsGoal(playerIndex)) return false;
    // Drops the axis that does not count: the height on the ground, or x on a wall.
    const auto project = [this](Vec3 point) { return Vec2(m_SetupParameter.isPlaneYZ ? point.y : point.x, point.z); };
    const Vec2 from = project(oldPosition);
    const Vec2 to = project(nowPosition);
    Vec2 crossing{0};
    if (!Fwk::CollisionUtilities::LineSegmentsIntersected(crossing, from, to,
                                                          project(m_SetupParameter.goalLinePosition0),
                                                          project(m_SetupParameter.goalLinePosition1))) {
        return false;
    }
    // The part of the move made before the line. From z = 99 to 101 with the line at 100 it is 1 /
    // 2 = 0.5, so a tick of 0.02 s contributes 0.01 s.
    const float share = InverseLerp(0.0f, Distance(from, to), Distance(from, crossing));
    SetOverwriteGoalTimer(playerIndex,
                          m_SportsTimer.CalcAddTimer(m_SetupParameter.recordFormat, share * Fwk::TimeManager::delta()));
    return true;
}

void SportsRaceOrganizer::SetNoGoalTimer(int playerIndex, float addTimer) {
    SetOverwriteGoalTimer(playerIndex,
                          encodedNow() + SportsRecord::TimeEncode(m_SetupParameter.recordFormat, addTimer));
}

void SportsRaceOrganizer::SetOverwriteGoalTimer(int playerIndex, int encodeTimer) {
    if (!IsGoal(playerIndex)) m_RacePlayer[playerIndex] = {encodeTimer, true};
}

int SportsRaceOrganizer::GetPlayerIndexFromRank(int rank) const {
    for (int index = 0; index < std::ssize(m_RacePlayer); ++index) {
        // Of tied runners the lowest index is returned. With ranks 0, 1, 1, rank 1 gives player 1
        // and rank 2 gives -1.
        if (GetRank(index) == rank) return index;
    }
    return -1;
}

int SportsRaceOrganizer::GetEncodeTimer(int playerIndex) const {
    return IsGoal(playerIndex) ? m_RacePlayer[playerIndex].record : encodedNow();
}

std::string SportsRaceOrganizer::GetTimerString(int playerIndex) const {
    return SportsRecord::GetRecordString(m_SetupParameter.recordFormat, GetEncodeTimer(playerIndex));
}

}  // namespace App::Sports
