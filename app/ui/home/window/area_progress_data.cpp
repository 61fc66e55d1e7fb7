/*
 * Builds the route of each area but the exception one as a list of drawable symbols. `Create`
 * walks the area records, takes the area's stops from `GetStagesInArea` and has `CreateSymbol`
 * turn each into one of the `BaseSymbolData` variants. Nothing is kept between calls, so the open
 * flags hold only for the moment of the call.
 */
#include "app/ui/home/window/area_progress_data.h"

#include "app/data/alias/area_alias.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/ui/home/map_queries.h"
#include "schema/master_data/stage.pb.h"

namespace App::UI::Home::AreaProgressDataCreator {

namespace {

namespace Stages = StageAndQuestDataUtility;
using Slot = masterData::stageAndQuestRecord;

/// One slot for each progress number: the last that has it.
std::vector<const Slot*> GetStagesInArea(int areaId) {
    std::vector<const Slot*> stops;
    for (const Slot& slot : MasterDataManager::instance().stageAndQuest().records()) {
        if (slot.areaid() != areaId) continue;
        // A later record replaces an earlier one with the same progress number in place, so two
        // slots that share number 3 give one stop, the second.
        const auto same = std::ranges::find(stops, slot.progressnumber(), &Slot::progressnumber);
        if (same != stops.end())
            *same = &slot;
        else
            stops.push_back(&slot);
    }

    // A multimap, since two stops may share a sort number. Dropping one would leave a stale entry
    // at the end of `stops`, which is overwritten in place.
    std::multimap<int, const Slot*> sorted;
    for (const Slot* stop : stops) sorted.emplace(stop->sortnumber(), stop);
    std::ranges::transform(sorted, stops.begin(), [](const auto& entry) { return entry.second; });
    return stops;
}

BaseSymbolData CreateSymbol(int number, bool isOpen, const Slot& record) {
    const int id = record.id();
    // Quests leave first, so the checks below see only stages. A stage that is both boss and rival
    // counts as a boss.
    if (!Stages::IsStage(id)) return QuestStageSymbolData{GetBossCharacterId(id), isOpen};
    if (Stages::IsBoss(id)) return BossStageSymbolData{GetBossCharacterId(id), isOpen};
    if (Stages::IsRival(id))
        return BossStageSymbolData{MasterDataManager::instance().stage().GetRecord(id).defaultcomid(), isOpen};
    if (Stages::IsGuardian(id)) return BossStageSymbolData{ToInt(CharacterAlias::Id::Ostrel), isOpen};
    return NormalStageSymbolData{number, id, isOpen};
}

}  // namespace

std::vector<AreaProgressData> Create() {
    std::vector<AreaProgressData> areas;
    for (const auto& area : MasterDataManager::instance().area().records()) {
        if (area.id() == ToInt(AreaAlias::Id::Exception)) continue;
        std::vector<BaseSymbolData> symbols;
        for (const Slot* stop : GetStagesInArea(area.id())) {
            const bool isOpen = AppSaveDataUtility::IsStageAndQuestOpen(stop->id());
            // The number counts symbols of every kind: a normal stage after one quest and one boss
            // gets 3.
            symbols.push_back(CreateSymbol(std::ssize(symbols) + 1, isOpen, *stop));
        }
        areas.push_back(
            {area.id(), GetAreaName(area.id()), std::move(symbols), AppSaveDataUtility::IsAreaOpen(area.id())});
    }
    return areas;
}

}  // namespace App::UI::Home::AreaProgressDataCreator
