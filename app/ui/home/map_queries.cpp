/*
 * Answers what the home map asks about a slot from the master tables. One id covers stages and
 * quests, so the functions that differ between them test `IsStage` first and then use the same id
 * as the key of the stage or quest table.
 */
#include "app/ui/home/map_queries.h"

#include "app/data/master_data_manager.h"
#include "app/data/sports_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "schema/master_data/quest.pb.h"
#include "schema/master_data/stage.pb.h"
#include "schema/master_data/stage_reward.pb.h"

namespace App::UI::Home {

std::string GetAreaName(int areaId) {
    return GetText(MasterDataManager::instance().area().GetRecord(areaId).nametextid());
}

std::string GetLandMarkName(int stageAndQuestId) {
    // A text id of 0 marks a slot without a landmark, and is not looked up.
    const int textId = MasterDataManager::instance().stageAndQuest().GetRecord(stageAndQuestId).marknametextid();
    return textId != 0 ? GetText(textId) : std::string();
}

SportsAlias::Id GetStageSportsId(int stageId) {
    return SportsAlias::Id(MasterDataManager::instance().stage().GetRecord(stageId).sportsid());
}

int GetBossCharacterId(int stageAndQuestId) {
    if (StageAndQuestDataUtility::IsStage(stageAndQuestId))
        return ToInt(SportsDataUtility::GetSportsBossCharacterId(GetStageSportsId(stageAndQuestId)));
    return MasterDataManager::instance().quest().GetRecord(stageAndQuestId).bosscharacterid();
}

MaterialRewards GetGoldRewards(int stageAndQuestId) {
    if (!StageAndQuestDataUtility::IsStage(stageAndQuestId)) return {};
    const auto& master = MasterDataManager::instance();
    // Unlike `GetRecord`, this lookup gives a pointer, which is null for a stage without a reward
    // row. The empty result is six zeros, so `ShowRewards` hides the icons.
    const auto* reward = master.stageReward()[master.stage().GetRecord(stageAndQuestId).stagerewardid()];
    if (!reward) return {};
    return {reward->medal1material1(), reward->medal1material2(), reward->medal1material3(),
            reward->medal1material4(), reward->medal1material5(), reward->medal1material6()};
}

void ShowRewards(std::span<const Ref<Common::UICommonIconMaterialController>> icons, const MaterialRewards& rewards) {
    for (int i = 0; i < std::ssize(icons); ++i) {
        // Material ids count from 1 and the array from 0: amounts of 0 and 5 at the start hide
        // material 1's icon and show material 2's. More than six icons would make `at` throw.
        icons[i]->SetMaterialId(i + 1);
        icons[i]->SetActive(rewards.at(i) > 0);
    }
}

}  // namespace App::UI::Home
