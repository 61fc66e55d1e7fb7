/*
 * Reads and changes the Home record, and combines it with the master tables to tell which
 * characters can be chosen. Skipped stories and unlocked actions are lists that hold an id once,
 * while guide states and playable bosses sit in slots indexed by enum value, where an index out of
 * range throws. The setters for the current area, the current stage and area events change memory
 * only and wait for `SaveHome`; those for guides, stories, special actions and bosses ask for the
 * save themselves.
 */
#include "app/data/save_data/record_access.h"
#include "app/data/sports/sports_constants.h"
#include "app/data/sports/sports_table_utility.h"
#include "app/data/sports_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "debug/kit/sub_debug_menu.h"
#include "schema/master_data/stage.pb.h"
#include "schema/master_data/story.pb.h"

namespace App::AppSaveDataUtility {
namespace {

namespace Stages = StageAndQuestDataUtility;

constexpr int BOSS_CHARACTER_INDEX = SportsConstants::RegisterCharacterCountMaxByIgnoreBoss;
constexpr int FIRST_RUN_STORY_ID = 1010;

}  // namespace

int GetNowAreaId() {
    return home().nowAreaId;
}
void SetNowAreaId(int areaId) {
    home().nowAreaId = areaId;
}
int GetNowStageAndQuestId() {
    return home().nowStageAndQuestId;
}
void SetNowStageAndQuestId(int stageAndQuestId) {
    home().nowStageAndQuestId = stageAndQuestId;
}
bool IsClearAreaEvent(int areaId) {
    return Holds(home().clearAreaEvent, areaId);
}
void SetClearAreaEvent(int areaId) {
    AddOnce(home().clearAreaEvent, areaId);
}
int GetLastChangeAreaUIAreaId() {
    return home().lastChangeAreaUIAreaId;
}
void SetLastChangeAreaUIAreaId(int areaId) {
    home().lastChangeAreaUIAreaId = areaId;
}

int GetEventGuideId(EventGuideId eventGuideId) {
    return home().eventGuideId.at(ToInt(eventGuideId));
}
bool IsEventGuideId(EventGuideId eventGuideId) {
    return GetEventGuideId(eventGuideId) != 0;
}

// The status is more than a flag: 0 means not reached, `ClearFirstFail` looks for 1, and for
// `BossGet` it is the boss's character id.
void SetEventGuideId(EventGuideId eventGuideId, int status) {
    home().eventGuideId.at(ToInt(eventGuideId)) = status;
    SaveHome();
}

void ClearFirstFail() {
    if (GetEventGuideId(EventGuideId::FirstFail) == 1) SetEventGuideId(EventGuideId::FirstFail, 0);
}

bool IsStorySkipByStoryId(int storyId) {
    return Holds(home().storySkip, storyId);
}

void SetStorySkipByStoryId(int storyId) {
    // Saves only when the id is new, so marking a story again costs nothing.
    if (AddOnce(home().storySkip, storyId)) SaveHome();
}

void SetStorySkipByStageAndQuestId(int stageAndQuestId) {
    for (const auto& story : master().story().records()) {
        if (story.stageid() == stageAndQuestId) SetStorySkipByStoryId(story.id());
    }
}

bool IsUnlockSpAction(int spActionId) {
    return Holds(home().unlockSpAction, spActionId);
}

bool IsUnlockSpAction(SportsAlias::Id sportsId, CharacterAlias::Id characterId, bool sub) {
    const int spActionId = SportsUtility::GetUnlockSpActionId(sportsId, characterId, sub);
    // An id of 0 means that there is no such action, which counts as locked.
    return spActionId != 0 && IsUnlockSpAction(spActionId);
}

void SetUnlockSpAction(int spActionId) {
    if (spActionId != 0 && AddOnce(home().unlockSpAction, spActionId)) SaveHome();
}

void SetUnlockSpAction(SportsAlias::Id sportsId, CharacterAlias::Id characterId) {
    SetUnlockSpAction(SportsUtility::GetUnlockSpActionId(sportsId, characterId, false));
}

std::vector<int> GetUnlockedSpActions() {
    return home().unlockSpAction;
}

void CheckPlaybleCharacterIds(int stageAndQuestId, bool isEventGuide) {
    // Quests and daily challenges leave before the stage table is asked for a row.
    if (!Stages::IsStage(stageAndQuestId) || Stages::IsDailyChallenge(stageAndQuestId)) return;
    const auto& stage = master().stage().GetRecord(stageAndQuestId);
    for (int sport = 1; sport < SaveRecords::SPORTS_SLOTS; ++sport) {
        const int boss = ToInt(SportsDataUtility::GetSportsBossCharacterId(SportsAlias::Id{sport}));
        if (boss == 0 || (boss != stage.unlockcharacterid1() && boss != stage.unlockcharacterid2())) continue;
        SetPlayableBossCharacterIds(SportsAlias::Id{sport}, true);
        if (isEventGuide) SetEventGuideId(EventGuideId::BossGet, boss);
    }
}

void SetPlayableBossCharacterIds(SportsAlias::Id sportsId, bool selected) {
    // Or-ing keeps an unlock: true with false stays true, so passing false never locks a boss
    // again.
    home().playableCharacters.at(ToInt(sportsId)) |= selected;
    SaveHome();
}

std::vector<CharacterAlias::Id> GetPlayableCharacterIds(int stageAndQuestId) {
    const auto& stage = master().stage().GetRecord(stageAndQuestId);
    const bool cleared = IsStageAndQuestClear(stageAndQuestId);
    std::vector<CharacterAlias::Id> ids;
    for (int index = 0; index <= BOSS_CHARACTER_INDEX; ++index) {
        // Index 0 can always be chosen, the boss once its sport's flag is set, and those between
        // once the stage is cleared. An uncleared stage with a locked boss thus leaves index 0
        // alone.
        const bool playable =
            index == BOSS_CHARACTER_INDEX ? home().playableCharacters.at(stage.sportsid()) : index == 0 || cleared;
        const auto id =
            SportsDataUtility::GetSportsPlayerCharacterIdFromIndex(SportsAlias::Id{stage.sportsid()}, index);
        // A Guardian stage narrows this to its default character, who must still pass the rule
        // above, so the list can end up empty.
        if (playable && (stage.type() != Stages::Guardian || ToInt(id) == stage.defaultcharacterid()))
            ids.push_back(id);
    }
    return ids;
}

std::vector<CharacterAlias::Id> GetPlayableCharacterIds() {
    std::vector<CharacterAlias::Id> ids;
    for (const auto& row : master().stageAndQuest().records()) {
        if (Stages::IsWrongAreaId(row.areaid()) || !Stages::IsStage(row.id())) continue;
        for (const CharacterAlias::Id id : GetPlayableCharacterIds(row.id())) {
            // A character may turn up on several stages; ids stay in the order of first
            // appearance.
            if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
        }
    }
    return ids;
}

int ConvertCharacterIndex(SportsAlias::Id sportsId, int characterIndex) {
    // Gives each sport its own block of numbers: with a block size of N, sport 2 and index 3 give
    // 2N + 3. The index must stay below N, or it runs into the next sport's block.
    return ToInt(sportsId) * SportsConstants::RegisterCharacterCountMaxByIgnoreGuardian + characterIndex;
}

void SetupHomeRestore() {
    SetHomeRestoreFlag(true);
    SetStartupSequenceEnd(true);
    SetStorySkipByStoryId(FIRST_RUN_STORY_ID);
}

bool IsFooterCollectionOpen() {
    return SubDebugMenu::isDebugFooterForceOpen() ||
           (IsEventGuideId(EventGuideId::BadgeGet) && IsEventGuideId(EventGuideId::AliasGet));
}

void ResetRanking() {
    home().rankingReset = false;
    SaveHome();
}

void SetinteractionMarksZorCode(std::vector<int> zorCodeIds) {
    home().interactionMarksZorCode = std::move(zorCodeIds);
    SaveHome();
}

// Refers into the record itself, so the reference must not be kept across `CreateNewSaveData`.
const std::vector<int>& GetinteractionMarksZorCode() {
    return home().interactionMarksZorCode;
}

}  // namespace App::AppSaveDataUtility
