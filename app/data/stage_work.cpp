/*
 * Copies what is needed from one stage row of the master data into a plain value, and lists the
 * ids of the map's stages. Create returns before the constructor when the row is missing, so the
 * constructor can take a reference.
 */
#include "app/data/stage_work.h"

#include "app/data/master_data_manager.h"
#include "app/data/sports_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "schema/master_data/stage.pb.h"

namespace App {
namespace {

constexpr int EXTRA_RULE = 2;

}  // namespace

// rankingRecordFormat is computed from sportsId and extra, so both must stay declared before it:
// members are initialised in declaration order.
StageWork::StageWork(const masterData::stageRecord& stage)
    : extra(stage.rule() == EXTRA_RULE),
      stageId(stage.id()),
      stageType(stage.type()),
      sportsId(static_cast<SportsAlias::Id>(stage.sportsid())),
      rankingRecordFormat(SportsDataUtility::GetSportsRankingRecordType(sportsId, extra)) {}

std::optional<StageWork> StageWork::Create(int stageId) {
    const masterData::stageRecord* stage = MasterDataManager::instance().stage()[stageId];
    if (!stage) return std::nullopt;
    return StageWork(*stage);
}

std::vector<int> StageWork::GetStageIdAll() {
    std::vector<int> ids;
    for (const auto& slot : MasterDataManager::instance().stageAndQuest().records()) {
        if (slot.isstage() && slot.areaid() <= StageAndQuestDataUtility::LAST_AREA_ID) ids.push_back(slot.id());
    }
    return ids;
}

}  // namespace App
