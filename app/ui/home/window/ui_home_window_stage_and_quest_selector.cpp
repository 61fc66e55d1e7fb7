/*
 * Runs the window in which the player picks a stage or quest. The model sorts the open slots into
 * groups for each of three filters, the view shows one group in a scroll view, and the controller
 * turns toggles, arrows and clicks into changes of filter, group or selection. Model and view
 * share each group by pointer, so a scroll position saved by the view is still there when the
 * group comes back. `Initialize` must run before `Open`, as it builds the lists and binds the row
 * clicks.
 */
#include "app/ui/home/window/ui_home_window_stage_and_quest_selector.h"

#include "app/data/campaign/home_utility.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "schema/master_data/stage.pb.h"

namespace App::UI::Home {

namespace Stages = StageAndQuestDataUtility;
using Model = UIHomeWindowStageAndQuestSelectorModel;
using View = UIHomeWindowStageAndQuestSelectorView;
using Controller = UIHomeWindowStageAndQuestSelectorController;
using StageAndQuestSelector::ListViewItem;

REGISTER_UI(UIHomeWindowStageAndQuestSelector);

bool Model::FilterData::Add(int key, ListViewItemData row) {
    // A new key yields a null pointer here, which marks the group as new. Each key thus enters
    // `m_Ids` once.
    std::shared_ptr<ListViewData>& group = m_Dictionary[key];
    const bool isNew = !group;
    if (isNew) {
        group = std::make_shared<ListViewData>();
        m_Ids.push_back(key);
    }
    group->Add(std::move(row));
    return isNew;
}

void Model::FilterData::Sort(int currentStageAndQuestId) {
    std::ranges::sort(m_Ids);
    for (int i = 0; i < std::ssize(m_Ids); ++i) {
        ListViewData& group = *m_Dictionary.at(m_Ids[i]);
        group.Sort();
        // When no group holds the current slot, `m_Index` stays as it was, 0 for newly built
        // groups.
        if (group.IndexOf(currentStageAndQuestId) >= 0) m_Index = i;
    }
}

std::shared_ptr<Model::ListViewData> Model::FilterData::GetData() const {
    return m_Ids.empty() ? nullptr : m_Dictionary.at(m_Ids[m_Index]);
}

void Model::FilterData::Page(int step) {
    // Adding `count` keeps the remainder from going negative: with 5 groups, a step of -1 from
    // index 0 gives 4. With no groups the step is skipped, as it would divide by zero.
    if (const int count = std::ssize(m_Ids)) m_Index = (m_Index + step + count) % count;
}

bool Model::Initialize(int completedMapAreaMax, bool force) {
    // Existing lists are kept with their groups and scroll positions. Clearing `first` makes the
    // view return to the saved position instead of centring the current slot.
    if (!force && !m_Dictionary.empty()) {
        first = false;
        return false;
    }

    m_Dictionary.clear();
    // All three filters are made even if they stay empty, because the accessors use `at`, which
    // throws on a missing key. Quests form a single group and need no arrows.
    for (const Filter kind : {Filter::Area, Filter::Quest, Filter::Sports})
        m_Dictionary.emplace(kind, FilterData(kind != Filter::Quest));
    for (const auto& slot : MasterDataManager::instance().stageAndQuest().records()) {
        const int id = slot.id();
        if (slot.areaid() > completedMapAreaMax || !AppSaveDataUtility::IsStageAndQuestOpen(id)) continue;
        // Of the daily challenges, only the one that `HomeUtility` currently names gets a row.
        if (!Stages::IsDailyChallenge(id) || id == HomeUtility::GetDailyChallengeStageId()) AddRow(id);
    }
    for (auto& [kind, groups] : m_Dictionary) groups.Sort(currentStageAndQuestId);
    return true;
}

void Model::AddRow(int id) {
    const ListViewItemData row = ListViewItemData::Create(id);
    FilterData& areas = m_Dictionary.at(Filter::Area);
    const int areaId = Stages::GetAreaId(id);
    // Every slot gets a row under its area, and a second copy under either quests or its sport.
    // The title is set only when the group is new.
    if (areas.Add(areaId, row)) areas.SetTitle(areaId, GetAreaName(areaId));

    if (!Stages::IsStage(id)) {
        m_Dictionary.at(Filter::Quest).Add(0, row);
        return;
    }
    FilterData& sports = m_Dictionary.at(Filter::Sports);
    const SportsAlias::Id sportsId = GetStageSportsId(id);
    if (sports.Add(ToInt(sportsId), row))
        sports.SetTitle(ToInt(sportsId), SportsDataUtility::GetSportsTextName(sportsId, false));
}

void Model::SetSelectedStageAndQuestId(int id) {
    // Choosing the same slot again raises no notice.
    if (std::exchange(m_SelectedStageAndQuestId, id) != id) stageAndQuestIdChanged();
}

void View::OnCreate() {
    m_EmptyList->SetActive(false);
    m_UICommonScrollView->onInitializeItem = Bind(this, &View::OnInitializeItem);
    m_UICommonScrollView->onInitializeItemList = Bind(this, &View::OnInitializeItemList);
    m_ToggleFilterQuest->SetIsOn(false);
    m_ToggleFilterSports->SetIsOn(false);
}

void View::OnSetup() {
    m_Model->stageAndQuestIdChanged = Bind(this, [this] { m_UICommonScrollView->Refresh(); });
}

void View::OnUpdate() {
    // Until the window has opened, the position is applied on every update, so a centred row
    // follows changes in the size of the view or content.
    if (!m_Opened) LoadScrollNormalizedPosition();
}

void View::OnInitializeItem(Ref<RectTransform> item, int, int realIndex) {
    if (m_ListViewData && realIndex >= 0 && realIndex < std::ssize(m_ListViewData->data))
        item->GetComponent<ListViewItem>()->Setup(m_ListViewData->data[realIndex], *m_Model);
}

void View::OnInitializeItemList(const std::vector<Ref<RectTransform>>& items) {
    for (const auto& item : items)
        item->GetComponent<ListViewItem>()->clicked = Bind(this, &View::OnListViewItemSelected);
}

void View::SetFilterToggle() {
    const std::array toggles{m_ToggleFilterArea, m_ToggleFilterQuest, m_ToggleFilterSports};
    // Switching on the toggle of the present filter is harmless even if it reports a change, since
    // `ChangeFilter` ignores an unchanged filter.
    toggles[ToInt(m_Model->filter)]->SetIsOn(true);
}

void View::RefreshListView() {
    // Must come before `m_ListViewData` is replaced, or the position of the old group would be
    // stored in the new one. On the first call there is no group and nothing is saved.
    SaveScrollNormalizedPosition();
    m_ListViewData = m_Model->GetListViewData();
    const int count = m_ListViewData ? std::ssize(m_ListViewData->data) : 0;
    if (m_ListViewData) m_TextCurrent->SetText(m_ListViewData->title);
    m_Group->SetActive(m_ListViewData && m_Model->useGroupSelector());
    m_UICommonScrollView->Setup(count, false);
    if (m_Opened) LoadScrollNormalizedPosition();
    m_UICommonScrollView->Refresh();
    m_EmptyList->SetActive(count == 0);
}

void View::SaveScrollNormalizedPosition() {
    if (m_ListViewData)
        m_ListViewData->normalizedPosition = Clamp01(m_UICommonScrollView->scrollRect()->verticalNormalizedPosition());
}

float View::CenteredPosition(int index, int count, float viewHeight, float contentHeight) {
    // Content that fits stays at the top. This also keeps the divisor below above zero.
    if (contentHeight <= viewHeight) return 1;
    // Takes rows of equal height. With 10 rows, a content of 1000 and a view of 500, row 4 has its
    // centre at 450, which gives 1 - 200 / 500 = 0.6. Row 0 would give 1.4 and is clamped to 1.
    const float rowCenter = (index + 0.5f) / count * contentHeight;
    return Clamp01(1 - (rowCenter - viewHeight / 2) / (contentHeight - viewHeight));
}

void View::LoadScrollNormalizedPosition() {
    if (!m_ListViewData) return;
    ScrollView& scroll = *m_UICommonScrollView->scrollRect();
    // On the first opening the current slot is centred. In a group without it the index is -1, and
    // the saved position applies.
    const int index = m_Model->first ? m_ListViewData->IndexOf(m_Model->currentStageAndQuestId) : -1;
    scroll.StopMovement();
    scroll.SetVerticalNormalizedPosition(index < 0 ? m_ListViewData->normalizedPosition
                                                   : CenteredPosition(index, std::ssize(m_ListViewData->data),
                                                                      scroll.viewport().size().y,
                                                                      scroll.content()->size().y));
}

void Controller::Initialize(int completedMapAreaMax, int stageAndQuestId) {
    // The ids must be set before the lists are built, since sorting turns to the group of the
    // current slot. The view can refresh only once the lists exist.
    m_Model->SetStageAndQuestId(stageAndQuestId);
    m_Model->Initialize(completedMapAreaMax, false);
    m_View->SetFilterToggle();
    m_View->RefreshListView();
    m_View->onListViewItemSelected = Bind(this, &Controller::OnSelected);
}

void Controller::Open(Callback<> onOpened) {
    if (!m_View) return;
    m_IsClosing = false;
    PlaySound(UISound::WindowOpen);
    UIBase::Open(Bind(this, [this, onOpened] {
        OnOpened();
        onOpened();
    }));
}

void Controller::Close(Callback<> onClosed) {
    // Set before the closing starts, so further clicks on a row or on cancel are ignored until
    // `Open` clears it.
    m_IsClosing = true;
    UIController::Close(Bind(this, [this, onClosed] {
        OnClosed();
        onClosed();
    }));
}

void Controller::OnOpened() {
    m_View->SetOpened(true);
    // Applied one last time, because `OnUpdate` stops doing so once the view counts as opened.
    m_View->LoadScrollNormalizedPosition();
    opened();
}

void Controller::OnClosed() {
    m_View->SetOpened(false);
    closed();
}

void Controller::OnValueChanged_Area(bool on) {
    if (on) ChangeFilter(Filter::Area);
}

void Controller::OnValueChanged_Quest(bool on) {
    if (on) ChangeFilter(Filter::Quest);
}

void Controller::OnValueChanged_Sports(bool on) {
    if (on) ChangeFilter(Filter::Sports);
}

void Controller::ChangeFilter(Filter filter) {
    // Acts only on a real change, so the same filter neither rebuilds the list nor plays the
    // sound.
    if (std::exchange(m_Model->filter, filter) != filter) ShowOtherGroup();
}

void Controller::OnClickArrowLeft() {
    m_Model->SetPreviousListViewData();
    ShowOtherGroup();
}

void Controller::OnClickArrowRight() {
    m_Model->SetNextListViewData();
    ShowOtherGroup();
}

void Controller::ShowOtherGroup() {
    m_View->RefreshListView();
    PlaySound(UISound::Decide);
}

void Controller::OnClickCancel() {
    if (m_IsClosing) return;
    // Saved before the callback and the closing, while the list still stands where the player left
    // it.
    m_View->SaveScrollNormalizedPosition();
    canceled();
    PlaySound(UISound::Cancel);
    Close();
}

void Controller::OnSelected(int id) {
    if (m_IsClosing) return;
    // The selection is updated before `submitted`, so a listener that reads the model finds the
    // new id there.
    m_Model->SetSelectedStageAndQuestId(id);
    m_View->SaveScrollNormalizedPosition();
    submitted(id);
    PlaySound(UISound::Decide);
    Close();
}

}  // namespace App::UI::Home
