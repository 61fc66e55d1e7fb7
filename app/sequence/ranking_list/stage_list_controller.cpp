/*
 * Builds the pages of the stage list and turns them. Setup has to run first, since it stores the
 * view and collects the area ids that the page index runs over. Opening or turning tells the view
 * to move and then hands it a new snapshot of the current area, filled from area data that is read
 * from the tables once and kept.
 */
#include "app/sequence/ranking_list/stage_list_controller.h"

#include "app/data/master_data_manager.h"
#include "app/ui/ranking_list/ui_ranking_list_layout.h"
#include "schema/master_data/stage.pb.h"

namespace App::Sequence {
namespace {

constexpr int STAGE_TYPE_DAILY = 3;
constexpr int STAGE_TYPE_CONSECUTIVE_BATTLE = 4;

// A row without an entry in the stage table is left out too, so the null test must come before the
// type is read.
bool IsListed(const masterData::stageAndQuestRecord& row, int areaId) {
    if (row.isstage() != 1 || row.areaid() != areaId) return false;
    const auto* stage = MasterDataManager::instance().stage()[row.id()];
    return stage && stage->type() != STAGE_TYPE_DAILY && stage->type() != STAGE_TYPE_CONSECUTIVE_BATTLE;
}

}  // namespace

std::optional<StageListController::AreaData> StageListController::AreaData::Create(int areaId) {
    const auto& master = MasterDataManager::instance();
    const auto* area = master.area()[areaId];
    if (!area) return std::nullopt;
    AreaData data{.areaName = GetText(area->nametextid())};
    for (const auto& row : master.stageAndQuest().records())
        if (IsListed(row, areaId)) {
            // After any of an equal number, so that those keep the table's order.
            const auto at = std::ranges::upper_bound(data.stageDataList, row.sortnumber(), {}, &StageData::sortNumber);
            data.stageDataList.insert(
                at,
                {.stageId = row.id(), .sortNumber = row.sortnumber(), .stageName = GetText(row.stagefullnametextid())});
        }
    return data;
}

void StageListController::Setup(RankingListModel&, Ref<UI::RankingList::UIRankingListLayoutController> view) {
    m_View = view;
    m_AreaIds.clear();
    for (const auto& area : MasterDataManager::instance().area().records())
        if (area.isrankable() == 1) m_AreaIds.push_back(area.id());
}

void StageListController::ShowPage() {
    m_View->SetStageListData(CreateLayerData());
}

void StageListController::Open(Callback<> onFinish) {
    m_View->OpenStageList(std::move(onFinish));
    ShowPage();
}

void StageListController::Close(Callback<> onFinish) {
    m_View->CloseStageList(std::move(onFinish));
}

void StageListController::NextPage(Callback<> onFinish) {
    // The index has to move before ShowPage, which builds the page from it.
    NextAreaIndex();
    m_View->NextStageList(std::move(onFinish));
    ShowPage();
}

void StageListController::PrevPage(Callback<> onFinish) {
    PrevAreaIndex();
    m_View->PrevStageList(std::move(onFinish));
    ShowPage();
}

void StageListController::NextAreaIndex() {
    // With no areas the remainder below would divide by zero.
    if (m_AreaIds.empty()) return;
    m_CurrentAreaIndex = (m_CurrentAreaIndex + 1) % std::ssize(m_AreaIds);
}

void StageListController::PrevAreaIndex() {
    if (m_AreaIds.empty()) return;
    // Index 0 is handled apart so that it wraps to the end: with three areas, 0 goes to 2 and 2
    // goes to 1.
    m_CurrentAreaIndex = m_CurrentAreaIndex == 0 ? static_cast<int>(m_AreaIds.size()) - 1 : m_CurrentAreaIndex - 1;
}

int StageListController::GetCurrentAreaId() const {
    return m_AreaIds.empty() ? 0 : m_AreaIds.at(m_CurrentAreaIndex);
}

const StageListController::AreaData* StageListController::GetAreaData(int areaId) {
    auto found = m_AreaDataDictionary.find(areaId);
    // A missing area is stored as well, as an empty optional, so its lookup is not repeated. The
    // returned pointer stays valid as other areas are added, because std::map does not move its
    // entries.
    if (found == m_AreaDataDictionary.end())
        found = m_AreaDataDictionary.emplace(areaId, AreaData::Create(areaId)).first;
    return found->second ? &*found->second : nullptr;
}

std::vector<UI::RankingList::UIStageListIconModel::Record> StageListController::ConvertToRecords(const AreaData& area) {
    std::vector<UI::RankingList::UIStageListIconModel::Record> records;
    for (const auto& stage : area.stageDataList) records.push_back({stage.stageId, stage.stageName});
    return records;
}

std::shared_ptr<const UI::RankingList::StageListLayerData> StageListController::CreateLayerData() {
    auto data = std::make_shared<UI::RankingList::StageListLayerData>();
    // When no area is found the view still gets a data object, with its name and records left
    // unfilled.
    if (const AreaData* area = GetAreaData(GetCurrentAreaId())) {
        data->areaName = area->areaName;
        data->records = ConvertToRecords(*area);
    }
    return data;
}

}  // namespace App::Sequence
