#pragma once

#include "app/data/alias/character_alias.h"
#include "app/data/alias/sports_alias.h"
#include "app/data/save_data/save_records.h"
#include "app/data/save_data/saved_fields.h"

/// The player's progress. The plain getters and setters are listed in saved_fields.h. A writer saves its record at
/// once, but for those under "unsaved", whose caller ends a batch of changes with `SaveHome`. `SetupSoundVolume`, which
/// hands the stored volumes to the sound manager, is declared with that manager.
namespace App::AppSaveDataUtility {

// Account and settings

/// 0 until a language is chosen, and while the save data does not exist.
int GetLanguageId();
void SetLanguageId(int languageId);
int GetAliasId();
/// Ignores 0.
void SetAliasId(int aliasId);
int GetSelectedCharacterIndex(SportsAlias::Id sportsId);
void SetSelectedCharacterIndex(SportsAlias::Id sportsId, int characterIndex);
int GetSelectedBgmId(SportsAlias::Id sportsId);
void SetSelectedBgmId(SportsAlias::Id sportsId, int bgmId);
int GetSoundVersion();
bool NeedToUpdateSoundVersion();
void UpdateSoundVersion();
void UpdateNoticeDisplayedDate();
/// Once in 24 hours of server time.
bool CanDisplayNotice();

/// The account as the server's answers describe it.
struct ServerAccount {
    std::string accountId, name;
    int token = 0, zorCodeId = 0, regionZorCodeId = 0, languageCodeId = 0, profileIconId = 0, aliasId = 0;
    /// Decimal milliseconds.
    std::string lastPlayDate, createdAtDate;
    int currentProgressStageId = 0;
};
/// Throws DataError, and stores nothing, when a date is no number.
void SetAccountDetail(const ServerAccount& detail);
/// The same from the account message of a sign-up, account query or device migration.
template <class Message>
void SetAccountDetail(const Message& detail) {
    SetAccountDetail(ServerAccount{detail.accountid(), detail.name(), detail.token(), detail.zorcodeid(),
                                   detail.regionzorcodeid(), detail.languagecodeid(), detail.profileiconid(),
                                   detail.aliasid(), detail.lastplaydate(), detail.createdatdate(),
                                   detail.currentprogressstageid()});
}

void SetProgress(std::vector<SaveRecords::ProgressStep> steps);
/// -1 when the server has reported no step of that type.
int GetProgressStep(int type);

// Titles

const std::vector<int>& GetNewAliasIds();
void AddNewAliasIds(int newAlias);
void ClearNewAliasIds();
/// Whether `serverTime` lies on another UTC day than the last login.
bool CheckLoginDataBefore(int64_t serverTime);
void CheckLoginDataAfter(int64_t serverTime);

// TP, materials (types 1 to 6) and music

/// Negative amounts spend. Both stop at 0 and at their upper limit.
void AddToken(int addCount);
void AddMaterialCount(int type, int addCount);
int GetMaterialCount(int type);
void SetMaterialCount(int type, int count);
/// Unlocks music; what is unlocked already keeps its mark.
void SetBgmList(const std::vector<int>& bgmIds);
std::map<int, SaveRecords::BgmParam> GetBgmDictionary();
/// The unlocked ids, in the order of unlocking.
std::vector<int> GetBgmArray();
void ResetBgmIsNew(const std::vector<int>& bgmIds);
/// Unlocks the music that belongs to a stage.
void CheckBgmOpen(int stageAndQuestId);

// Stages and quests. An id that the master table lacks throws.

int ConvertStageSaveIndex(int stageAndQuestId);
int GetStageAndQuestRank(int stageAndQuestId);
int GetStageAndQuestMedalId(int stageAndQuestId);
int GetRecord(int stageAndQuestId);
int GetRecordCharacter(int stageAndQuestId);
int GetFailCount(int stageAndQuestId);
/// By a medal (head to head, only by a win), or by paying TP.
bool IsStageAndQuestClear(int stageAndQuestId);
bool IsStageAndQuestOpen(int stageAndQuestId);
bool IsTokenClearedStage(int stageAndQuestId);
/// Whether its TP lock has been paid.
bool IsUnlockedStage(int stageAndQuestId);
bool IsConditionStageClear(int stageAndQuestId);
bool IsAreaOpen(int areaId);
bool IsAreaClear(int areaId);
bool IsClearAreaEvent(int areaId);
int GetOpenAreaCount();
int GetNowAreaId();
int GetNowStageAndQuestId();
int GetLastChangeAreaUIAreaId();
/// `nextId` is a release slot, from 0 to 5.
int GetNextStageAndQuestId(int nextId);
int GetTouchNaviStageAndQuestId(int nextId);
bool IsTouchNaviStageAndQuestId(int stageAndQuestId);
int GetClearEventStageAndQuestId();
int GetStageAndQuestClearCount(int areaId, bool ignoreQuest);
/// In percent of the campaign's stages: the player's, and what `num` gold medals would be.
float GetGoldMedalRate();
float GetGoldMedalRate(int num);
/// Gold medals still needed for the next gold-rate title; 0 when none is left.
int GetNextGoldMedalCount();
/// The country whose flag a stage's symbol shows.
std::string Get1stZorCode(int stageAndQuestId);
bool IsExist1stZorCode(int stageAndQuestId);

// Unsaved

void SetStageAndQuestRank(int stageAndQuestId, int rank);
void SetRecord(int stageAndQuestId, int record, int characterId);
void AddFailCount(int stageAndQuestId);
void SetStageAndQuestOpenSub(int stageAndQuestId);
/// Ignores 0. One daily challenge opens them all.
void SetStageAndQuestOpen(int stageAndQuestId);
void SetTokenClearedStage(int stageAndQuestId, bool cleared);
void SetUnlockedStage(int stageAndQuestId);
void SetAreaOpen(int areaId);
/// Clears the stage's area if the stage is its boss.
void SetAreaClear(int stageAndQuestId);
void SetClearAreaEvent(int areaId);
void SetNowAreaId(int areaId);
void SetNowStageAndQuestId(int stageAndQuestId);
void SetLastChangeAreaUIAreaId(int areaId);
void SetNextStageAndQuestId(int stageAndQuestId, int nextId);
void SetTouchNaviStageAndQuestId(int stageAndQuestId, int nextId);
void ResetTouchNaviStageAndQuestId(int nextId);
void ResetTouchNaviStageAndQuestIdAll();
/// Works out anew which stages the map points to.
void ReflectTouchNavi();
void SetClearEventStageAndQuestId(int stageAndQuestId);
void ResetClearEventStageAndQuestId();
/// Opens what a clear releases, and queues its event on the map. The rank is the caller's to set first.
void StageAndQuestClear(int stageAndQuestId);
void StageClear(int stageAndQuestId);
/// Also sets the rank, to gold.
void QuestClear(int stageAndQuestId);
void SaveHome();

// Guides, stories, special actions and characters

int GetEventGuideId(EventGuideId eventGuideId);
void SetEventGuideId(EventGuideId eventGuideId, int status);
bool IsEventGuideId(EventGuideId eventGuideId);
/// Withdraws a first failure that has not been shown yet.
void ClearFirstFail();
bool IsStorySkipByStoryId(int storyId);
void SetStorySkipByStoryId(int storyId);
void SetStorySkipByStageAndQuestId(int stageAndQuestId);
bool IsUnlockSpAction(int spActionId);
bool IsUnlockSpAction(SportsAlias::Id sportsId, CharacterAlias::Id characterId, bool sub);
void SetUnlockSpAction(int spActionId);
/// The character's main special action in that sport.
void SetUnlockSpAction(SportsAlias::Id sportsId, CharacterAlias::Id characterId);
std::vector<int> GetUnlockedSpActions();
/// Makes the bosses playable that a stage unlocks.
void CheckPlaybleCharacterIds(int stageAndQuestId, bool isEventGuide);
/// A boss that is playable stays so.
void SetPlayableBossCharacterIds(SportsAlias::Id sportsId, bool selected);
/// Those who can be chosen on one stage, in slot order, and on any.
std::vector<CharacterAlias::Id> GetPlayableCharacterIds(int stageAndQuestId);
std::vector<CharacterAlias::Id> GetPlayableCharacterIds();
int ConvertCharacterIndex(SportsAlias::Id sportsId, int characterIndex);
/// After taking over an account: skips the first run.
void SetupHomeRestore();

// The footer, and what waits for a server

constexpr bool IsFooterStageListOpen() {
    return true;
}
bool IsFooterCollectionOpen();
constexpr bool IsFooterRankingOpen() {
    return false;
}
constexpr bool IsFooterFriendListOpen() {
    return false;
}
constexpr bool IsFooterChallengeLetterOpen() {
    return false;
}
constexpr bool CheckRankingResetTime(int64_t /*serverTime*/) {
    return false;
}
void ResetRanking();
void SetinteractionMarksZorCode(std::vector<int> zorCodeIds);
const std::vector<int>& GetinteractionMarksZorCode();

// Preparation of new save data

void SetupHomeParameterByMasterData();
/// Grants the starting TP.
void InitializeCommonDefine();
/// Drops repeated ids from the music list.
void SetupBgmList();
void DailyChallengeAllClear();
/// Counts story stages that were passed without a medal as cleared by TP.
void InitializeTokenStageClear();
void InitializeUnlockedStage();
/// The three above.
void InitializeFirstOffline();

// For the debug menus

void CreateNewSaveData_WithMasterDataSetup();
void DebugResetHomeParameter();
/// Starts the campaign again with the first `clearStageCount` slots of its main route cleared, in campaign order.
void DebugStageAndQuestClearByStageAndQuestId(int clearStageCount);
void DebugStageAndQuestClearAll();

}  // namespace App::AppSaveDataUtility
