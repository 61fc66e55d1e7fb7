/*
 * Answers the home screen's questions about guides, areas and stages by setting the master tables
 * against the save data. The event guide table ties guides to stages: GetEventGuideStageId reads
 * it from guide to stage, and GuidesOf turns that round for the functions that write statuses.
 * What is written here shapes later answers, as when IsOccupation reads the status of
 * MordaxAttack. RestoreFlag ends with SaveHome, which the other functions here do not call.
 */
#include "app/data/campaign/home_utility.h"

#include "app/data/alias/area_alias.h"
#include "app/data/alias/bgm_alias.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/data/text.h"
#include "debug/kit/sub_debug_menu.h"
#include "schema/master_data/character.pb.h"
#include "schema/master_data/sp_action.pb.h"
#include "schema/master_data/stage.pb.h"
#include "schema/master_data/stage_reward.pb.h"
#include "schema/master_data/story.pb.h"

namespace App::Home::HomeUtility {
namespace {

namespace Save = AppSaveDataUtility;
namespace Stages = StageAndQuestDataUtility;

constexpr int TRIGGER_BEFORE_MATCH = 1;
constexpr int STAGE_OF_THE_DAY_ROW = 1;
constexpr int TEXT_GUARDIAN_STAGE = 14500;
/// A reserved guide that no stage may raise.
constexpr EventGuideId NEVER_RAISED{35};

// Asks for all 64 guide numbers, unnamed ones included, which stage raises them. Stage 0 gives an
// empty list: 0 is also the answer for a guide without a row, so all of those would match it.
std::vector<EventGuideId> GuidesOf(int stageId) {
    std::vector<EventGuideId> guides;
    for (int value = 0; value < ToInt(EventGuideId::Max) && stageId != 0; ++value) {
        if (GetEventGuideStageId(EventGuideId{value}, false) == stageId) guides.push_back(EventGuideId{value});
    }
    return guides;
}

void UnlockSpActionsOf(int stageId) {
    const auto& master = MasterDataManager::instance();
    for (const auto& row : master.characterParameter().records()) {
        const auto* action = master.spAction()[row.spactionid1()];
        // An action id without a row gives null and is passed over.
        if (action && action->conditionstageid() == stageId) Save::SetUnlockSpAction(action->id());
    }
}

}  // namespace

// The first fitting row in file order decides, so a later row for the same guide has no effect.
// With `beforeOnly`, rows with another trigger are skipped and the search goes on.
int GetEventGuideStageId(EventGuideId eventGuideId, bool beforeOnly) {
    const auto* row = MasterDataManager::instance().eventGuide().FindFirst([&](const auto& guide) {
        return guide.eventtype() == ToInt(eventGuideId) && (!beforeOnly || guide.triggertype() == TRIGGER_BEFORE_MATCH);
    });
    return row ? row->stageid() : 0;
}

// A guide that already has a status is left alone, so clearing the stage again does not set it
// back to GUIDE_DUE.
void CheckEventGuideId(int stageId) {
    for (const EventGuideId guide : GuidesOf(stageId)) {
        if (guide != NEVER_RAISED && !Save::IsEventGuideId(guide))
            Save::SetEventGuideId(guide, HomeConstants::GUIDE_DUE);
    }
}

// Overwrites whatever status a guide has, unlike RestoreFlag. The table of final statuses ends at
// 48, so a higher guide needs an entry there before a stage may raise it.
void DebugCheckEventGuideId(int stageId) {
    for (const EventGuideId guide : GuidesOf(stageId)) {
        Save::SetEventGuideId(guide, HomeConstants::GetEventGuideStatusMax(guide));
    }
}

void ForceOpenAreaProgressWindow(int stageId) {
    if (Stages::IsAreaBoss(stageId) && Stages::GetAreaId(stageId) == Stages::FIRST_AREA_ID) {
        Save::SetEventGuideId(EventGuideId::AreaProgressWindow, HomeConstants::GUIDE_DUE);
    }
}

// Guides go straight to their final status instead of being raised: MordaxAttack (12) gets 2, the
// value that IsOccupation looks for. Guides that have a status keep it.
void RestoreFlag(int stageId) {
    Save::SetAreaClear(stageId);
    for (const EventGuideId guide : GuidesOf(stageId)) {
        if (!Save::IsEventGuideId(guide)) Save::SetEventGuideId(guide, HomeConstants::GetEventGuideStatusMax(guide));
    }
    Save::SetStorySkipByStageAndQuestId(stageId);
    Save::CheckBgmOpen(stageId);
    UnlockSpActionsOf(stageId);
    for (int slot = 0; slot < HomeConstants::ReleaseStageMax; ++slot) {
        // A slot that answers 0 releases nothing.
        if (const int released = Stages::GetReleaseStageAndQuestId(stageId, slot))
            Save::SetAreaOpen(Stages::GetAreaId(released));
    }
    // SaveHome has to stay last, so that it comes after every flag set here.
    Save::SetClearEventStageAndQuestId(stageId);
    if (stageId == Stages::GetStageAndQuestStartId()) Save::SetLastChangeAreaUIAreaId(Save::GetNowAreaId());
    Save::SaveHome();
}

int GetHomeBgmId(int areaId) {
    switch (AreaAlias::Id{areaId}) {
        case AreaAlias::Id::Halvessa:
        case AreaAlias::Id::Corlinde: return ToInt(BgmAlias::Id::BGM_HOME_SEASIDE);
        case AreaAlias::Id::Kestwick:
        case AreaAlias::Id::Pennrath: return ToInt(BgmAlias::Id::BGM_HOME_URBAN);
        case AreaAlias::Id::Umbrevale: return ToInt(BgmAlias::Id::BGM_HOME_FINALE);
        // Dunmarrow, Orvalle, Exception and numbers that are no area end up here.
        default: return ToInt(BgmAlias::Id::BGM_HOME_NORMAL);
    }
}

bool IsOccupation() {
    // 0 means no override, 1 forces an occupation, and other values force its absence.
    if (const int forced = SubDebugMenu::debugOccupationType()) return forced == 1;
    // A guide that is merely due does not count: the area is held only from GUIDE_SHOWN on, and
    // until it is cleared.
    return !Save::IsAreaClear(Save::GetNowAreaId()) &&
           Save::GetEventGuideId(EventGuideId::MordaxAttack) == HomeConstants::GUIDE_SHOWN;
}

int GetOccupationCharacterId(bool ignoreTessaly) {
    const int villain = MasterDataManager::instance().area().GetRecord(Save::GetNowAreaId()).bosscharacterid();
    return ignoreTessaly && villain == ToInt(CharacterAlias::Id::Tessaly) ? ToInt(CharacterAlias::Id::Mordax) : villain;
}

int GetStageAndQuestClearCount(bool ignoreQuest) {
    return Save::GetStageAndQuestClearCount(Save::GetNowAreaId(), ignoreQuest);
}

int GetAreaStageCount(bool ignoreQuest) {
    return Stages::GetAreaStageAndQuestCount(Save::GetNowAreaId(), ignoreQuest);
}

int GetDailyChallengeStageId() {
    return MasterDataManager::instance().dailyChallenge().GetRecord(STAGE_OF_THE_DAY_ROW).stageid();
}

std::string GetSportsNameText(int stageAndQuestId, bool longName, bool excludeDailyChallenges) {
    // Quests leave first, so the stage table below is asked only about stages.
    if (!Stages::IsStage(stageAndQuestId)) return QuestDataUtility::GetQuestTextName(stageAndQuestId);
    if (Stages::IsConsecutiveBattle(stageAndQuestId)) {
        return Stages::GetConsecutiveBattleStageNameText(Stages::GetConsecutiveBattleGroupId(stageAndQuestId));
    }
    if (Stages::IsGuardian(stageAndQuestId)) return GetText(TEXT_GUARDIAN_STAGE);

    // For the daily slot the whole row is swapped, so the sport and the extra rule both come from
    // the stage of the day.
    const bool asStageOfTheDay = !excludeDailyChallenges && Stages::IsDailyChallenge(stageAndQuestId);
    const auto& stage =
        MasterDataManager::instance().stage().GetRecord(asStageOfTheDay ? GetDailyChallengeStageId() : stageAndQuestId);
    const SportsAlias::Id sportsId{stage.sportsid()};
    const bool extra = Stages::IsExtraRule(stage.rule());
    return longName ? SportsDataUtility::GetSportsHomeTextName(sportsId, extra)
                    : SportsDataUtility::GetSportsTextName(sportsId, extra);
}

// True means still locked. A slot without a TP lock gives false, whatever the save data says.
bool IsUnlockedStage(int stageAndQuestId) {
    return MasterDataManager::instance().stageAndQuest().GetRecord(stageAndQuestId).istplock() &&
           !Save::IsUnlockedStage(stageAndQuestId);
}

}  // namespace App::Home::HomeUtility
