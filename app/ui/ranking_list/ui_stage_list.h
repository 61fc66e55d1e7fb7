/*
 * Declares a paged list of stages: the model, view and controller of a row, the data of one page,
 * and the layer that shows it. A record set through the row's controller lands in the model's
 * observable, whose callback lets the view write the name. The layer takes its pages as
 * StageListLayerData and tells its owner of clicks through public callbacks.
 */
#pragma once

#include "app/ui/ranking_list/ui_ranking_layer.h"

namespace App::UI::Common {
class UICommonScrollView;
}

namespace App::UI::RankingList {

class UIStageListIconModel : public Component {
    REFLECT(UIStageListIconModel, Component)

public:
    /// One listed stage.
    struct Record {
        int stageId = 0;
        std::string stageName;
        // Compares id and name, which lets SetLayerData compare whole vectors of records.
        bool operator==(const Record&) const = default;
    };

    Callback<> onChangedRecord;
    // Must stay below `onChangedRecord`, since members are built in order of declaration and this
    // one takes the callback. It is empty until the row's first Setup.
    Observable<std::optional<Record>> record{onChangedRecord};
};

class UIStageListIconView : public Fwk::UIView<UIStageListIconModel> {
    REFLECT(UIStageListIconView, Component, FIELDS(m_TextStageName))

    void OnSetup() override;

    Ref<Label> m_TextStageName;
};

/// A stage of the list, which a tap chooses.
class UIStageListIconController : public UIController<UIStageListIconModel, UIStageListIconView> {
    REFLECT(UIStageListIconController, UIBase)

public:
    void Setup(const UIStageListIconModel::Record& record) { m_Model->record.Set(record); }
    // Refers to the model's own record, so a caller that needs it beyond the next Setup has to
    // copy it.
    const std::optional<UIStageListIconModel::Record>& record() const { return m_Model->record(); }
    void Open(Callback<> onOpened = {}) override { onOpened(); }
    void Close(Callback<> onClosed = {}) override { onClosed(); }

private:
    void OnCreate() override { ConnectModelAndView(); }
};

/// A page of the stage list: one area's stages.
struct StageListLayerData : ILayerData {
    std::string areaName;
    std::vector<UIStageListIconModel::Record> records;
};

/// The stage list over the ranking: one area a page, turned by the arrows, where a tap chooses a stage.
class UIStageListController : public ILayer {
    REFLECT(UIStageListController, Component, FIELDS(m_NodeRanking, m_TextArea, m_ScrollView),
            METHODS(OnClickNextPage, OnClickPrevPage, OnClickClose))

public:
    using LayerData = StageListLayerData;
    using Record = UIStageListIconModel::Record;

    // The list neither turns nor closes itself on a click; whoever sets these has to call
    // NextPage, PrevPage or Close in answer.
    Callback<> onClickClose, onClickPrevPage, onClickNextPage;
    Callback<const Record&> onClickIcon;

    void Setup() override;
    void Open(Callback<> onOpened) override;
    void Close(Callback<> onClosed) override;
    void NextPage(Callback<> onFinish) override;
    void PrevPage(Callback<> onFinish) override;
    void SetLayerData(const LayerDataPtr& layerData) override;
    bool IsUsableData(const LayerDataPtr& layerData) const override;

    const std::string& areaName() const { return m_AreaName; }

private:
    void ShowRecords();
    void OnInitializeItem(Ref<RectTransform> row, int wrapIndex, int realIndex);
    void OnTapRow(Ref<GameObject> row);
    void OnClickNextPage();
    void OnClickPrevPage();
    void OnClickClose();

    std::string m_AreaName;
    // The page's own copy, so that rows can still be filled after the layer data is gone.
    std::vector<Record> m_Records;
    Ref<GameObject> m_NodeRanking;
    Ref<Label> m_TextArea;
    Ref<Common::UICommonScrollView> m_ScrollView;
};

}  // namespace App::UI::RankingList
