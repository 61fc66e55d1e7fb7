#pragma once

#include <optional>
#include <vector>

#include "app/data/alias/record_type_alias.h"
#include "app/data/alias/sports_alias.h"

namespace masterData {
class stageRecord;
}

namespace App {

/// What the rankings and the pause window need to know of a stage.
struct StageWork {
    explicit StageWork(const masterData::stageRecord& stage);
    /// Nothing for an unknown stage.
    static std::optional<StageWork> Create(int stageId);
    /// The stages of the map, in play order.
    static std::vector<int> GetStageIdAll();

    /// Played under the Extra rule.
    bool extra = false;
    int stageId = 0;
    int stageType = 0;
    SportsAlias::Id sportsId = SportsAlias::Id::None;
    RecordTypeAlias::Id rankingRecordFormat = RecordTypeAlias::Id::None;
};

}  // namespace App
