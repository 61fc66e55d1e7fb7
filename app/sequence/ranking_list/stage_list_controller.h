#pragma once

#include "app/ui/ranking_list/ui_stage_list.h"

namespace App::UI::RankingList {
class UIRankingListLayoutController;
}

namespace App::Sequence {

class RankingListModel;

/// The pages of the stage list: one per rankable area, turned with wrapping, each built once per screen.
class StageListController {
public:
    struct StageData {
        int stageId = 0;
        int sortNumber = 0;
        std::string stageName;
    };

    struct AreaData {
        /// Null when the area table lacks the id.
        static std::optional<AreaData> Create(int areaId);
        std::string areaName;
        /// Ordered by sort number, table order among equals.
        std::vector<StageData> stageDataList;
    };

    void Setup(RankingListModel& model, Ref<UI::RankingList::UIRankingListLayoutController> view);
    void Open(Callback<> onFinish);
    void Close(Callback<> onFinish);
    void NextPage(Callback<> onFinish);
    void PrevPage(Callback<> onFinish);

    void NextAreaIndex();
    void PrevAreaIndex();
    /// 0 when no area is rankable.
    int GetCurrentAreaId() const;
    std::shared_ptr<const UI::RankingList::StageListLayerData> CreateLayerData();
    const AreaData* GetAreaData(int areaId);
    static std::vector<UI::RankingList::UIStageListIconModel::Record> ConvertToRecords(const AreaData& area);

    const std::vector<int>& areaIds() const { return m_AreaIds; }
    int currentAreaIndex() const { return m_CurrentAreaIndex; }

private:
    void ShowPage();

    std::vector<int> m_AreaIds;
    int m_CurrentAreaIndex = 0;
    std::map<int, std::optional<AreaData>> m_AreaDataDictionary;
    Ref<UI::RankingList::UIRankingListLayoutController> m_View;
};

}  // namespace App::Sequence
