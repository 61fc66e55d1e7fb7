/*
 * Lists titles in tabs by group and lets the player select one and open its detail window. Setup
 * builds the entries of each group plus a tab of all, and ChangeCurrentGroup hands one tab's
 * entries to the scroll view. Tabs and the id lookup share the same entry objects. Rows ask the
 * controller on each update whether they are equipped or selected, so changing either needs no
 * rebuild of the list. OpenDetail picks one of three windows by ownership and equipped state.
 */
#include "app/ui/collection_title/ui_collection_title.h"

#include <numeric>

#include "app/data/master_data_manager.h"
#include "app/ui/collection_title/title_info.h"
#include "app/ui/common/common_ui_organizer.h"
#include "app/ui/common/ui_common_header.h"
#include "app/ui/common/ui_common_scroll_view.h"
#include "app/ui/common/ui_common_widgets.h"
#include "schema/master_data/account.pb.h"

namespace App::UI::CollectionTitle {
namespace {

using Sequence::CollectionTitleData::TitleInfo;

constexpr int TEXT_NOT_OWNED = 1140;
constexpr int TEXT_ALL_TITLES = 4470;
/// Every title of this group is listed, not only the owned tiers and the next.
constexpr int GROUP_LISTED_WHOLE = 5;

// Rows call this on each update, so it leaves the node alone unless the state differs.
void SetActiveIfChanged(const Ref<GameObject>& node, bool active) {
    if (node && node->activeSelf() != active) node->SetActive(active);
}

// A title not owned shows a common text in place of its name; its description is still shown.
std::string NameOf(const ListViewItemData& data) {
    return data.acquired ? data.name : GetText(TEXT_NOT_OWNED);
}

/// Sorts by the key, keeping the order of equals.
template <class T, class Key>
void SortStablyBy(std::vector<T>& items, Key key) {
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // The original position breaks ties, which makes this unstable sort stable. Keys 2, 1, 2 give
    // the order 1, 0, 2.
    std::ranges::sort(order, [&](size_t a, size_t b) {
        return std::pair(std::invoke(key, items[a]), a) < std::pair(std::invoke(key, items[b]), b);
    });
    std::vector<T> sorted;
    for (const size_t index : order) sorted.push_back(items[index]);
    items = std::move(sorted);
}

/// Entries of one kind of condition, in the order in which each kind first occurs; each sorted by tier, stably.
template <class T, class Kind, class Tier>
std::vector<std::vector<T>> BucketsByKind(const std::vector<T>& items, Kind kind, Tier tier) {
    // The two vectors grow together, so a kind's position in kinds is also its bucket's position.
    // Kinds 3, 1, 3 give one bucket with the first and third items, then one with the second. A
    // bucket is created with an item in it, so callers may use front() and back().
    std::vector<std::vector<T>> buckets;
    std::vector<int> kinds;
    for (const T& item : items) {
        const auto at = std::ranges::find(kinds, std::invoke(kind, item));
        if (at == kinds.end()) {
            kinds.push_back(std::invoke(kind, item));
            buckets.push_back({item});
        } else {
            buckets.at(at - kinds.begin()).push_back(item);
        }
    }
    for (auto& bucket : buckets) SortStablyBy(bucket, tier);
    return buckets;
}

}  // namespace

REGISTER(UICollectionTitleRarityIcon);
REGISTER(UICollectionTitleIcon);
REGISTER_UI(UICollectionTitleDetail);
REGISTER_UI(UICollectionTitle);

ItemPtr ListViewItemData::Of(const masterData::aliasRecord& row, bool acquired, bool isNew) {
    auto data = std::make_shared<ListViewItemData>();
    data->m_IsNewForView = isNew;
    data->acquired = acquired;
    data->rarity = row.rare();
    data->aliasId = row.id();
    data->progress = row.conditionsprogress();
    data->conditionType = row.conditionstype();
    data->name = GetText(row.aliasnametextid());
    data->description = GetText(row.conditionsnametextid());
    return data;
}

void UICollectionTitleRarityIcon::Setup(int rarity) {
    // Rarity 3 turns on the first three marks and turns off the rest. A rarity above the number of
    // marks turns on all of them.
    for (int i = 0; i < std::ssize(m_RarityObjects); ++i) SetActiveIfChanged(m_RarityObjects[i], i < rarity);
}

// Both arguments must be non-null, since Refresh uses them at once. Name and rarity are written
// only here; the marks follow later changes through OnUpdate.
void UICollectionTitleIcon::Setup(ItemPtr data, const ITitleIconWork* work) {
    m_Data = std::move(data);
    m_Work = work;
    m_RarityIcon->Setup(m_Data->rarity);
    m_TextTitle->SetText(NameOf(*m_Data));
    Refresh();
}

// A row can be updated before its first Setup, when it has neither data nor list.
void UICollectionTitleIcon::OnUpdate() {
    if (m_Data && m_Work) Refresh();
}

void UICollectionTitleIcon::Refresh() {
    const bool selected = m_Work->IsSelected(*this);
    SetActiveIfChanged(m_NodeEquipped, m_Work->IsEquipped(*this));
    // Exactly one of the three backgrounds is wanted at a time: selected wins, and otherwise
    // ownership decides.
    SetActiveIfChanged(m_BGSelected, selected);
    SetActiveIfChanged(m_BGAcquired, !selected && m_Data->acquired);
    SetActiveIfChanged(m_BGNonAcquired, !selected && !m_Data->acquired);
    SetActiveIfChanged(m_NodeNew, m_Data->isNewForView());
}

// Resets the click guard as well, so the same window can be opened again after a decision.
void UICollectionTitleDetailController::Initialize() {
    m_Decided = false;
    m_OnClosed = {};
    m_OnDecided = {};
    m_TextTitle->SetText("");
    m_TextDescription->SetText("");
}

void UICollectionTitleDetailController::Open(const ListViewItemData& data, Callback<> onDecided, Callback<> onClosed) {
    // Must come before the callbacks are stored, because it clears them.
    Initialize();
    m_OnDecided = std::move(onDecided);
    m_OnClosed = std::move(onClosed);
    m_RarityIcon->Setup(data.rarity);
    m_TextTitle->SetText(NameOf(data));
    m_TextDescription->SetText(data.description);
    PlaySound(UISound::WindowOpen);
    UIController::Open();
}

void UICollectionTitleDetailController::OnClickClose() {
    // Both buttons share this flag, so only the first click on either has an effect until the
    // window is opened again.
    if (std::exchange(m_Decided, true)) return;
    PlaySound(UISound::WindowClose);
    Close(m_OnClosed);
}

void UICollectionTitleDetailController::OnClickChanged() {
    if (std::exchange(m_Decided, true)) return;
    PlaySound(UISound::Decide);
    // The decision is reported before the close begins.
    m_OnDecided();
    Close(m_OnClosed);
}

void UICollectionTitleController::OnCreate() {
    UIController::OnCreate();
    m_ScrollView->onInitializeItem = Bind(this, &UICollectionTitleController::OnInitializeItem);
    m_ScrollView->ReportRowTaps(Bind(this, &UICollectionTitleController::OnSelectIcon));
}

// Builds one group's entries. Without wholeTitles these are the owned titles by id; with it, each
// kind of condition adds a run of tiers starting from the lowest.
std::vector<ItemPtr> UICollectionTitleController::GroupEntries(int groupId, const std::vector<TitleInfo>& owned,
                                                               bool wholeTitles) const {
    const auto& titles = MasterDataManager::instance().alias();
    const auto newOf = [&owned](int aliasId) {
        const auto info = std::ranges::find(owned, aliasId, &TitleInfo::aliasId);
        return info != owned.end() && info->isNew;
    };
    const auto isOwned = [&owned](int aliasId) {
        return std::ranges::find(owned, aliasId, &TitleInfo::aliasId) != owned.end();
    };
    std::vector<ItemPtr> entries;
    if (!wholeTitles) {
        for (const TitleInfo& info : owned) {
            // Owned ids with no title row are left out.
            if (const auto* row = titles[info.aliasId]; row && info.groupId == groupId)
                entries.push_back(ListViewItemData::Of(*row, true, info.isNew));
        }
        std::ranges::sort(entries, {}, &ListViewItemData::aliasId);
        return entries;
    }

    std::vector<TitleInfo> ownedHere;
    for (const TitleInfo& info : owned)
        if (info.groupId == groupId) ownedHere.push_back(info);
    // Sorted by tier, so the last item of each bucket is the highest tier owned of that kind.
    const auto ownedBuckets = BucketsByKind(ownedHere, &TitleInfo::conditionType, &TitleInfo::progress);

    std::vector<ItemPtr> all;
    for (const auto& row : titles.records()) {
        if (row.aliasgroupid() == groupId) all.push_back(ListViewItemData::Of(row, isOwned(row.id()), newOf(row.id())));
    }
    const auto kindOf = [](const ItemPtr& item) { return item->conditionType; };
    const auto tierOf = [](const ItemPtr& item) { return item->progress; };
    for (const auto& bucket : BucketsByKind(all, kindOf, tierOf)) {
        // A kind of which nothing is owned shows just its lowest tier.
        size_t listed = 1;
        const auto ownedBucket = std::ranges::find_if(
            ownedBuckets, [&](const auto& b) { return b.front().conditionType == bucket.front()->conditionType; });
        if (groupId == GROUP_LISTED_WHOLE) {
            listed = bucket.size();
        } else if (ownedBucket != ownedBuckets.end()) {
            const int highest = ownedBucket->back().progress;
            const auto first = std::ranges::find(bucket, highest, tierOf);
            // One is added to turn the index into a count and one for the next tier. With tiers 1
            // to 4 and 2 the highest owned, the index is 1 and three entries are listed; with 4
            // the highest, 3 + 2 is capped at 4. Lower tiers are listed even when they are not
            // owned.
            listed = std::min(bucket.size(), static_cast<size_t>(first - bucket.begin()) + 2);
        }
        entries.insert(entries.end(), bucket.begin(), bucket.begin() + static_cast<std::ptrdiff_t>(listed));
    }
    return entries;
}

void UICollectionTitleController::Setup(const std::vector<TitleInfo>& userTitleInfos, bool wholeTitles,
                                        int initialAliasId) {
    const auto& master = MasterDataManager::instance();
    m_AliasGroups.clear();
    m_AliasByGroupDictionary.clear();
    m_AliasDictionary.clear();
    std::vector<ItemPtr> allTitles;
    std::vector<AiliasGroup> groups;
    for (const auto& row : master.aliasGroup().records()) {
        groups.push_back({row.id(), GetText(row.textid())});
        auto entries = GroupEntries(row.id(), userTitleInfos, wholeTitles);
        // Copies pointers, not entries, so a title is the same object in its group's tab and in
        // the tab of all. IsSelected depends on this, and a cleared new mark shows in both.
        allTitles.insert(allTitles.end(), entries.begin(), entries.end());
        m_AliasByGroupDictionary[row.id()] = std::move(entries);
    }
    // Must run before allTitles is moved away. For a repeated id, emplace keeps the first entry.
    for (const ItemPtr& entry : allTitles) m_AliasDictionary.emplace(entry->aliasId, entry);
    m_AliasByGroupDictionary[ALL_GROUP_ID] = std::move(allTitles);
    // Goes in ahead of the collected groups, so index 0 is the tab of all titles.
    m_AliasGroups.push_back({ALL_GROUP_ID, GetText(TEXT_ALL_TITLES)});
    m_AliasGroups.insert(m_AliasGroups.end(), groups.begin(), groups.end());

    // The maximum counts every title in the master data and the current number counts the titles
    // passed in, whatever the tabs list.
    m_TextMaxItems->SetText(std::to_string(master.alias().count()));
    m_TextCurrentItems->SetText(std::to_string(userTitleInfos.size()));
    m_Back->onClickButton = Bind(this, &UICollectionTitleController::OnClickBack);
    // Needs the groups and their entries in place, since it reads both.
    ChangeCurrentGroup(0);
    m_TextInfo->SetText("");
    for (const auto& window : {m_ConfirmWindow, m_ChangeWindow, m_CurrentWindow}) window->SetActive(false);
    // Comes after the info text is cleared, because selecting writes the description there. An id
    // that is not listed selects nothing.
    if (const auto found = m_AliasDictionary.find(initialAliasId); found != m_AliasDictionary.end())
        SetSelectedTitle(found->second);
    SetCurrentAlias(initialAliasId);
}

void UICollectionTitleController::ChangeCurrentGroup(int groupIndex) {
    // The index starts at -1, so the first call with 0 gets through. The current tab and indexes
    // out of range are ignored.
    if (groupIndex == m_CurrentGroupIndex || groupIndex < 0 || groupIndex >= groupCount()) return;
    m_CurrentGroupIndex = groupIndex;
    const AiliasGroup& group = m_AliasGroups[groupIndex];
    m_CurrentGroupDataArray = m_AliasByGroupDictionary[group.id];
    m_TextGroupName->SetText(group.name);
    const bool any = !m_CurrentGroupDataArray.empty();
    m_ScrollView->gameObject()->SetActive(any);
    SetActiveIfChanged(m_NodeNoTitles, !any);
    // An empty tab hides the scroll view and shows the notice instead, so the scroll view is not
    // set up for zero rows.
    if (any) m_ScrollView->Setup(static_cast<int>(m_CurrentGroupDataArray.size()), true);
}

void UICollectionTitleController::NextGroup() {
    // Wraps from the last tab to the first. The count is checked because a modulo by zero is
    // undefined.
    if (groupCount() > 0) ChangeCurrentGroup((m_CurrentGroupIndex + 1) % groupCount());
}

void UICollectionTitleController::PrevGroup() {
    // Adding the count first keeps the value from going negative: from 0 of 5 tabs, (0 + 5 - 1) %
    // 5 is 4.
    if (groupCount() > 0) ChangeCurrentGroup((m_CurrentGroupIndex + groupCount() - 1) % groupCount());
}

void UICollectionTitleController::SetSelectedTitle(const ItemPtr& data) {
    // Compares the objects, not the ids. A new selection must be non-null, as its description is
    // read.
    if (data == m_CurrentSelectData) return;
    m_CurrentSelectData = data;
    m_TextInfo->SetText(data->description);
}

void UICollectionTitleController::SetCurrentAlias(int currentAliasId) {
    const auto found = m_AliasDictionary.find(currentAliasId);
    // An id that is not listed leaves the current title, its rarity and the header as they were.
    if (found == m_AliasDictionary.end()) return;
    m_TextCurrentTitle->SetText(found->second->name);
    m_CurrentRarity->Setup(found->second->rarity);
    m_CurrentAliasId = currentAliasId;
    if (const auto header = Common::CommonUIOrganizer::instance().HeaderUI()) header->SetName(found->second->name);
}

void UICollectionTitleController::OpenDetail(const ItemPtr& data, bool isEquipped, Callback<> onDecided,
                                             Callback<> onClosed) {
    // Ownership is tested first, so a title not owned gets the confirm window even if isEquipped
    // is set. Only the change window receives onDecided.
    if (!data->acquired)
        m_ConfirmWindow->Open(*data, {}, std::move(onClosed));
    else if (isEquipped)
        m_CurrentWindow->Open(*data, {}, std::move(onClosed));
    else
        m_ChangeWindow->Open(*data, std::move(onDecided), std::move(onClosed));
}

// Matches by id, so the mark follows SetCurrentAlias without needing the entry object.
bool UICollectionTitleController::IsEquipped(const UICollectionTitleIcon& icon) const {
    return icon.data() && icon.data()->aliasId == m_CurrentAliasId;
}

bool UICollectionTitleController::IsSelected(const UICollectionTitleIcon& icon) const {
    // Without the null check, a row with no data would count as selected while nothing is
    // selected.
    return icon.data() && icon.data() == m_CurrentSelectData;
}

void UICollectionTitleController::OnInitializeItem(Ref<RectTransform> item, int, int realIndex) {
    const bool shown = realIndex >= 0 && realIndex < std::ssize(m_CurrentGroupDataArray);
    item->gameObject()->SetActive(shown);
    // Passes this controller as the row's source for the equipped and selected marks.
    if (shown) item->GetComponent<UICollectionTitleIcon>()->Setup(m_CurrentGroupDataArray[realIndex], this);
}

// A tap only selects; opening the detail is left to OnClickOpenDetail.
void UICollectionTitleController::OnSelectIcon(Ref<GameObject> item) {
    const auto icon = item->GetComponent<UICollectionTitleIcon>();
    if (!icon || !icon->data()) return;
    PlaySound(UISound::Decide);
    SetSelectedTitle(icon->data());
}

void UICollectionTitleController::OnClickNextGroup() {
    PlaySound(UISound::Decide);
    NextGroup();
}

void UICollectionTitleController::OnClickPrevGroup() {
    PlaySound(UISound::Decide);
    PrevGroup();
}

void UICollectionTitleController::OnClickOpenDetail() {
    // Does nothing until a title is selected. The lambda reads the selection when it runs, not a
    // copy taken at the click.
    if (m_CurrentSelectData) HandleClick(UISound::None, Bind(this, [this] { onClickIcon(m_CurrentSelectData); }));
}

void UICollectionTitleController::OnClickBack() {
    onClickBack();
}

}  // namespace App::UI::CollectionTitle
