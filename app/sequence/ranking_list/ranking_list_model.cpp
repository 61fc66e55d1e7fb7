/*
 * Chooses the ranking screen's starting stage and reference time, does its week arithmetic and
 * counts running loads. Setup reads the stage table once, sorts the cleared stages by progress
 * number and takes the last rankable one. The date helpers are static and use none of that state.
 */
#include "app/sequence/ranking_list/ranking_list_model.h"

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "schema/master_data/stage.pb.h"

namespace App::Sequence {
namespace {

using namespace std::chrono;

constexpr int STAGE_TYPE_DAILY = 3;
constexpr int STAGE_TYPE_CONSECUTIVE_BATTLE = 4;

bool IsRankable(const masterData::stageAndQuestRecord& row) {
    const auto& master = MasterDataManager::instance();
    const auto* area = master.area()[row.areaid()];
    const auto* stage = master.stage()[row.id()];
    return area && area->isrankable() != 0 && stage && stage->type() != STAGE_TYPE_DAILY &&
           stage->type() != STAGE_TYPE_CONSECUTIVE_BATTLE;
}

}  // namespace

int64_t RankingListUtilities::GetOneWeekAgoUnixTime(int64_t unixTime) {
    return Fwk::TimeManager::ToUnixTimeMillisecond(Fwk::TimeManager::ToDateTimeUTC(unixTime) - days(7));
}

RankingListUtilities::DayOfWeek RankingListUtilities::WeekdayOf(Fwk::DateTime date) {
    // A weekday can only be made from a whole day, hence the floor; c_encoding gives Sunday as 0,
    // as the enum does.
    return static_cast<DayOfWeek>(weekday(floor<days>(date)).c_encoding());
}

Fwk::DateTime RankingListUtilities::GetLastDayOfWeek(Fwk::DateTime date, DayOfWeek day) {
    // Wednesday back to Monday is 3 - 1 = 2 days; Sunday gives 0 - 1 = -1, so 6; Monday itself
    // gives 0, so 7.
    int back = ToInt(WeekdayOf(date)) - ToInt(day);
    if (back <= 0) back += 7;
    return date - days(back);
}

Fwk::DateTime RankingListUtilities::GetNextDayOfWeek(Fwk::DateTime date, DayOfWeek day) {
    int ahead = ToInt(day) - ToInt(WeekdayOf(date));
    if (ahead <= 0) ahead += 7;
    return date + days(ahead);
}

void RankingListModel::Setup() {
    // In route order; rows of one number keep the table's order.
    std::vector<const masterData::stageAndQuestRecord*> cleared;
    const auto progress = [](const masterData::stageAndQuestRecord* row) { return row->progressnumber(); };
    for (const auto& row : MasterDataManager::instance().stageAndQuest().records())
        if (row.isstage() != 0 && AppSaveDataUtility::IsStageAndQuestClear(row.id()))
            cleared.insert(std::ranges::upper_bound(cleared, row.progressnumber(), {}, progress), &row);
    // The list ascends, so the last match is the furthest; 0 means that none was found.
    int chosen = 0;
    for (const auto* row : cleared)
        if (IsRankable(*row)) chosen = row->id();
    currentStageId = chosen != 0 ? chosen : StageAndQuestDataUtility::GetStageAndQuestStartId();
    targetDate = Fwk::TimeManager::isExistInstance() ? Fwk::TimeManager::instance().serverTime() : 0;
}

void RankingListModel::SetIsLoading(bool loading) {
    // Loads may overlap: after two trues, one false leaves the count at 1 and calls nothing. A
    // false at 0 is ignored.
    if (loading) {
        if (++m_LoadingCount == 1) onBegingLoading();
    } else if (m_LoadingCount > 0 && --m_LoadingCount == 0) {
        onFinishLoading();
    }
}

}  // namespace App::Sequence
