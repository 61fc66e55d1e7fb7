#pragma once

#include "app/ui/common/ui_common_scroll_view.h"
#include "app/ui/home/window/stage_selector_list.h"
#include "engine/canvas/toggle.h"

namespace App::UI::Home {

class UIHomeWindowStageAndQuestSelectorModel : public Component {
    REFLECT(UIHomeWindowStageAndQuestSelectorModel, Component)

public:
    using Filter = StageAndQuestSelector::Filter;
    using ListViewData = StageAndQuestSelector::ListViewData;
    using ListViewItemData = StageAndQuestSelector::ListViewItemData;

    /// The groups of one filter, of which one is shown.
    class FilterData {
    public:
        explicit FilterData(bool useGroupSelector) : useGroupSelector(useGroupSelector) {}

        /// Returns whether that began a new group.
        bool Add(int key, ListViewItemData row);
        void SetTitle(int key, std::string title) { m_Dictionary.at(key)->title = std::move(title); }
        /// Also turns to the group that holds the current slot.
        void Sort(int currentStageAndQuestId);
        /// Null when there is no group.
        std::shared_ptr<ListViewData> GetData() const;
        void SetPreviousIndex() { Page(-1); }
        void SetNextIndex() { Page(1); }

        const bool useGroupSelector;

    private:
        void Page(int step);

        std::map<int, std::shared_ptr<ListViewData>> m_Dictionary;
        std::vector<int> m_Ids;
        int m_Index = 0;
    };

    Filter filter = Filter::Area;
    /// Until the second opening.
    bool first = true;
    int currentStageAndQuestId = 0;
    Callback<> stageAndQuestIdChanged;

    /// Builds the lists unless they exist, and returns whether it did.
    bool Initialize(int completedMapAreaMax, bool force);
    void Dispose() { m_Dictionary.clear(); }

    int selectedStageAndQuestId() const { return m_SelectedStageAndQuestId; }
    void SetSelectedStageAndQuestId(int id);
    /// Makes it current and selected, without notice.
    void SetStageAndQuestId(int id) { currentStageAndQuestId = m_SelectedStageAndQuestId = id; }

    bool useGroupSelector() const { return m_Dictionary.at(filter).useGroupSelector; }
    std::shared_ptr<ListViewData> GetListViewData() const { return m_Dictionary.at(filter).GetData(); }
    void SetPreviousListViewData() { m_Dictionary.at(filter).SetPreviousIndex(); }
    void SetNextListViewData() { m_Dictionary.at(filter).SetNextIndex(); }

private:
    void AddRow(int id);

    std::map<Filter, FilterData> m_Dictionary;
    int m_SelectedStageAndQuestId = 0;
};

class UIHomeWindowStageAndQuestSelectorView : public UIView<UIHomeWindowStageAndQuestSelectorModel> {
    REFLECT(UIHomeWindowStageAndQuestSelectorView, Component,
            FIELDS(m_Group, m_EmptyList, m_TextCurrent, m_ToggleFilterArea, m_ToggleFilterQuest, m_ToggleFilterSports,
                   m_UICommonScrollView))

public:
    Callback<int> onListViewItemSelected;

    /// The scroll position, 1 being the top, that puts a row in the middle of the view as nearly as it can be.
    static float CenteredPosition(int index, int count, float viewHeight, float contentHeight);

    void SetFilterToggle();
    void RefreshListView();
    void SetOpened(bool opened) { m_Opened = opened; }
    void SaveScrollNormalizedPosition();
    void LoadScrollNormalizedPosition();

private:
    void OnCreate() override;
    void OnSetup() override;
    void OnUpdate() override;
    void OnInitializeItem(Ref<RectTransform> item, int wrapIndex, int realIndex);
    void OnInitializeItemList(const std::vector<Ref<RectTransform>>& items);
    void OnListViewItemSelected(int id) { onListViewItemSelected(id); }

    Ref<GameObject> m_Group, m_EmptyList;
    Ref<Label> m_TextCurrent;
    Ref<Toggle> m_ToggleFilterArea, m_ToggleFilterQuest, m_ToggleFilterSports;
    Ref<Common::UICommonScrollView> m_UICommonScrollView;
    std::shared_ptr<StageAndQuestSelector::ListViewData> m_ListViewData;
    bool m_Opened = false;
};

/// The list of every stage and quest that the player can go to. Its rows are those of its first opening.
class UIHomeWindowStageAndQuestSelectorController
    : public UIController<UIHomeWindowStageAndQuestSelectorModel, UIHomeWindowStageAndQuestSelectorView> {
    REFLECT(UIHomeWindowStageAndQuestSelectorController, UIBase,
            METHODS(OnValueChanged_Area, OnValueChanged_Quest, OnValueChanged_Sports, OnClickArrowLeft,
                    OnClickArrowRight, OnClickCancel))

public:
    static constexpr const char* TEMPLATE_PATH =
        "Prefabs/UI/Home/Window/StageAndQuestSelector/UIHomeWindowStageAndQuestSelector";
    using Filter = StageAndQuestSelector::Filter;

    /// `submitted` and `canceled` come before the window closes itself.
    Callback<> canceled, closed, opened;
    Callback<int> submitted;

    void Initialize(int completedMapAreaMax, int stageAndQuestId);
    void Open(Callback<> onOpened = {}) override;
    void Close(Callback<> onClosed = {}) override;
    void ChangeFilter(Filter filter);
    /// The next `Initialize` builds the lists anew.
    void Dispose() { m_Model->Dispose(); }

private:
    void OnValueChanged_Area(bool on);
    void OnValueChanged_Quest(bool on);
    void OnValueChanged_Sports(bool on);
    void OnClickArrowLeft();
    void OnClickArrowRight();
    void OnClickCancel();
    void OnSelected(int id);
    void OnOpened();
    void OnClosed();
    void ShowOtherGroup();

    /// A window that is closing takes no second answer.
    bool m_IsClosing = false;
};

}  // namespace App::UI::Home
