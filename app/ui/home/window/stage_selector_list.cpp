/*
 * Turns a slot id into a row of plain data and shows that row in a list item.
 * `ListViewItemData::Create` reads master and save data once, through the small classifying
 * functions. `ListViewItem::Setup` then works from the stored row and asks the model only which
 * slot is current and which is selected. Progress made after a row was created therefore does not
 * show until the row is created again.
 */
#include "app/ui/home/window/stage_selector_list.h"

#include "app/data/campaign/home_utility.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/ui/home/window/ui_home_window_stage_and_quest_selector.h"
#include "schema/master_data/stage.pb.h"

namespace App::UI::Home::StageAndQuestSelector {

namespace Save = AppSaveDataUtility;
namespace Stages = StageAndQuestDataUtility;

namespace {

MedalType MedalTypeOf(int id) {
    // A clear by token goes before the kind of slot, so such a row shows the help medal and no
    // rank.
    if (Save::IsTokenClearedStage(id)) return MedalType::Help;
    return Stages::IsStage(id) ? MedalType::Sports : MedalType::Quest;
}

MedalRank MedalRankOf(int id) {
    // The ids run against the order of the enum: id 0 is `Gold`, its highest value. A cast would
    // not do, and any other id means no medal.
    switch (Save::GetStageAndQuestMedalId(id)) {
        case 0: return MedalRank::Gold;
        case 1: return MedalRank::Silver;
        case 2: return MedalRank::Bronze;
        default: return MedalRank::None;
    }
}

FlagType FlagTypeOf(int id) {
    // The first match wins: a daily challenge keeps its daily flag even if it is also a
    // consecutive battle.
    if (Stages::IsDailyChallenge(id)) return FlagType::Daily;
    if (Stages::IsConsecutiveBattle(id)) return FlagType::NoRanking;
    return Stages::IsStage(id) ? FlagType::Sports : FlagType::Quest;
}

StageType StageTypeOf(int id) {
    if (Stages::IsChallenge(id)) return StageType::Challenge;
    return Stages::IsDailyChallenge(id) ? StageType::Daily : StageType::None;
}

void Show(const Ref<Component>& part, bool shown) {
    part->gameObject()->SetActive(shown);
}

}  // namespace

REGISTER(ListViewItem);

ListViewItemData ListViewItemData::Create(int id) {
    // The initialisers must stay in the order in which the struct declares its fields, or this
    // does not compile.
    return {.id = id,
            .medalType = MedalTypeOf(id),
            .medalRank = MedalRankOf(id),
            .order = MasterDataManager::instance().stageAndQuest().GetRecord(id).sortnumber(),
            .flagType = FlagTypeOf(id),
            .flagId = Save::Get1stZorCode(id),
            .sportsName = HomeUtility::GetSportsNameText(id, false, true),
            .stageName = Stages::GetStageAndQuestName(id, false),
            .stageType = StageTypeOf(id),
            .clear = Save::IsStageAndQuestClear(id),
            .rewards = GetGoldRewards(id)};
}

int ListViewData::IndexOf(int id) const {
    const auto found = std::ranges::find(data, id, &ListViewItemData::id);
    return found != data.end() ? int(found - data.begin()) : -1;
}

void ListViewItem::Setup(const ListViewItemData& row, const UIHomeWindowStageAndQuestSelectorModel& model) {
    // Must come first, because `ShowFlag` and `ShowMedal` read `m_Data`, and `OnClick` later takes
    // the id from it. Items can be set up again for another row, so every part is switched on or
    // off explicitly.
    m_Data = row;
    ShowFlag();
    ShowMedal();
    ShowRewards(m_MaterialsRewards, row.rewards);
    m_DailyIcon->SetActive(row.stageType == StageType::Daily);
    Show(m_TextClear, row.clear);
    m_TextSportsName->SetText(row.sportsName);
    m_TextStageName->SetText(row.stageName);

    const bool selected = row.id == model.selectedStageAndQuestId();
    Show(m_ImageCurrent, row.id == model.currentStageAndQuestId);
    Show(m_ImageSelected, selected);
    Show(m_ImageNonSelected, !selected);
}

void ListViewItem::ShowFlag() {
    const FlagType type = m_Data.flagType;
    // A sports stage shows its national flag only once cleared, and the closed flag until then. A
    // `NoRanking` slot keeps the closed flag even when cleared.
    const bool national = type == FlagType::Sports && m_Data.clear;
    Show(m_ImageFlagClose, type == FlagType::NoRanking || (type == FlagType::Sports && !national));
    Show(m_ImageFlagDaily, type == FlagType::Daily);
    Show(m_ImageFlagQuest, type == FlagType::Quest);
    Show(m_ImageFlagSports, national);
    if (national) m_NationalFlagsSetting->SetSprite(*m_ImageFlagSports, m_Data.flagId);
}

void ListViewItem::ShowMedal() {
    const auto is = [this](MedalType type, MedalRank rank) {
        return m_Data.medalType == type && m_Data.medalRank == rank;
    };
    // The help medal ignores the rank. A quest has a picture for gold only, so a quest with silver
    // or bronze shows no medal.
    Show(m_ImageMedalHelp, m_Data.medalType == MedalType::Help);
    Show(m_ImageMedalQuest, is(MedalType::Quest, MedalRank::Gold));
    Show(m_ImageMedalRank0, is(MedalType::Sports, MedalRank::Gold));
    Show(m_ImageMedalRank1, is(MedalType::Sports, MedalRank::Silver));
    Show(m_ImageMedalRank2, is(MedalType::Sports, MedalRank::Bronze));
}

}  // namespace App::UI::Home::StageAndQuestSelector
