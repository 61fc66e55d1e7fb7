/*
 * Holds the data of the selector's list and the component that draws one entry of it. The
 * selector's model fills `ListViewData` groups with `ListViewItemData`, sorts them, and its view
 * hands single rows to `ListViewItem::Setup`. A click travels back as the slot id through
 * `clicked`.
 */
#pragma once

// The rows of the stage and quest selector.

#include "app/ui/home/map_queries.h"

namespace App::UI::Home {

// Only declared here, because the selector's header includes this one.
class UIHomeWindowStageAndQuestSelectorModel;

namespace StageAndQuestSelector {

// The values serve as indices into the view's array of toggles, so the order must match there:
// `Area` 0, `Quest` 1, `Sports` 2.
enum class Filter { Area, Quest, Sports };
enum class FlagType { Daily, Quest, Sports, NoRanking };
enum class MedalRank { None, Bronze, Silver, Gold };
enum class MedalType { Help, Quest, Sports };
enum class StageType { None, Challenge, Daily };

struct ListViewItemData {
    /// The row of a slot as it stands now.
    static ListViewItemData Create(int stageAndQuestId);

    int id = 0;
    MedalType medalType = MedalType::Sports;
    MedalRank medalRank = MedalRank::None;
    // The sort number from the master data, by which `ListViewData::Sort` orders the rows.
    int order = 0;
    FlagType flagType = FlagType::Sports;
    // Read only for a cleared sports stage, to choose the national flag.
    std::string flagId;
    std::string sportsName;
    std::string stageName;
    StageType stageType = StageType::None;
    bool clear = false;
    MaterialRewards rewards{};
};

/// A group of rows.
struct ListViewData {
    void Add(ListViewItemData row) { data.push_back(std::move(row)); }
    // The sort is not stable: rows with equal `order` may end up either way round.
    void Sort() { std::ranges::sort(data, {}, &ListViewItemData::order); }
    /// -1 when the group lacks that row.
    int IndexOf(int id) const;

    std::vector<ListViewItemData> data;
    /// Where it was last scrolled to; 1 is the top.
    float normalizedPosition = 1;
    // Stays empty for the quest group, which is given no title.
    std::string title;
};

/// One row on the screen.
class ListViewItem : public Component {
    REFLECT(ListViewItem, Component,
            FIELDS(m_DailyIcon, m_ImageCurrent, m_ImageSelected, m_ImageNonSelected, m_ImageFlagClose, m_ImageFlagDaily,
                   m_ImageFlagQuest, m_ImageFlagSports, m_ImageMedalHelp, m_ImageMedalQuest, m_ImageMedalRank0,
                   m_ImageMedalRank1, m_ImageMedalRank2, m_TextClear, m_TextSportsName, m_TextStageName,
                   m_NationalFlagsSetting, m_MaterialsRewards),
            METHODS(OnClick))

public:
    // Bound by the selector's view when the scroll view hands over its items.
    Callback<int> clicked;

    void Setup(const ListViewItemData& row, const UIHomeWindowStageAndQuestSelectorModel& model);
    void OnClick() { clicked(m_Data.id); }

private:
    void ShowFlag();
    void ShowMedal();

    // A copy of the row, so a click does not depend on the list it came from.
    ListViewItemData m_Data;
    Ref<GameObject> m_DailyIcon;
    Ref<Image> m_ImageCurrent, m_ImageSelected, m_ImageNonSelected;
    Ref<Image> m_ImageFlagClose, m_ImageFlagDaily, m_ImageFlagQuest, m_ImageFlagSports;
    Ref<Image> m_ImageMedalHelp, m_ImageMedalQuest, m_ImageMedalRank0, m_ImageMedalRank1, m_ImageMedalRank2;
    Ref<Label> m_TextClear, m_TextSportsName, m_TextStageName;
    std::shared_ptr<Settings::NationalFlagsSetting> m_NationalFlagsSetting;
    std::vector<Ref<Common::UICommonIconMaterialController>> m_MaterialsRewards;
};

}  // namespace StageAndQuestSelector

}  // namespace App::UI::Home
