/*
 * Reads a chain of battles from the master data: a stage gives the group, and the group gives the
 * length and the first stage. The group and the counter together then select the current stage's
 * row.
 */
#include "app/general/app_work.h"

#include "app/data/master_data_manager.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "schema/master_data/stage_reward.pb.h"

namespace App {

REGISTER(AppWork);

void ConsecutiveBattleWork::Start(int stageId) {
    m_IsEnable = true;
    m_NowBattleCount = 0;
    m_GroupId = StageAndQuestDataUtility::GetConsecutiveBattleGroupId(stageId);
    m_BattleCountMax = StageAndQuestDataUtility::GetConsecutiveBattleCountMax(m_GroupId);
    m_StartStageId = StageAndQuestDataUtility::GetConsecutiveBattleStartStageId(m_GroupId);
}

int ConsecutiveBattleWork::GetCurrentStageId() const {
    // The counter starts at 0 and orderid at 1, so the first battle, count 0, matches orderid 1.
    // Without a matching row the result is 0.
    const auto* battle = MasterDataManager::instance().consecutiveBattle().FindFirst(
        [this](const auto& row) { return row.groupid() == m_GroupId && row.orderid() == m_NowBattleCount + 1; });
    return m_IsEnable && battle ? battle->stageid() : 0;
}

}  // namespace App
