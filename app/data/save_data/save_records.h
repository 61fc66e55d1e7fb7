/*
 * Defines plain data that the accessors read and write in memory and that is saved one record at a
 * time. Each saved record carries a KEY, the name by which it is saved, as `SaveHome` does with
 * `Home::KEY`, and a REFLECT_RECORD list that names its fields. Member initializers describe a
 * fresh player, so a default-constructed record is already a valid starting state. Only `Home`
 * needs a repair step, `Normalize`, because two of its arrays have a default other than zero.
 */
#pragma once

#include "app/data/campaign/home_constants.h"
#include "framework/prelude.h"

/// The eight records of the player's progress. Names and order of their fields are the save format.
namespace App::SaveRecords {

// Length of the saved arrays that hold one entry per sport, so a change alters the shape of both
// `App` and `Home`.
inline constexpr int SPORTS_SLOTS = 20;
inline constexpr int MATERIAL_TYPES = 6;
// Gold is 0, which is also what zero-filled memory holds. Rank arrays must therefore be filled
// with RANK_NONE, or stages never played would count as gold.
inline constexpr int RANK_GOLD = 0;
inline constexpr int RANK_NONE = 3;
// Differs from 0 so that an empty slot can be told from a stored record of 0.
inline constexpr int RECORD_NONE = -2;
/// The title and the badge that everyone starts with.
inline constexpr int FIRST_ALIAS_ID = 1010;
inline constexpr int FIRST_PROFILE_ICON_ID = 1010;

// One entry of `ServerInfo::progress`; `ServerInfo::Clear` drops them all together.
struct ProgressStep {
    REFLECT_RECORD(FIELDS(type, step))
    int type = 0;
    int step = 0;
};

struct BgmParam {
    REFLECT_RECORD(FIELDS(bgmId, isNew))
    int bgmId = 0;
    /// 1 until the player has looked at it.
    int isNew = 0;
};

// Has neither a field list nor a KEY, unlike the saved records, and no record here holds one.
struct StageClearParam {
    int stageId = 0;
    int clearStatus = 0;
    int medal = 0;
};

// A plain carrier like `StageClearParam`, pairing a stage with a country code number.
struct StageChampionsParam {
    int stageId = 0;
    int zorCode = 0;
};

/// The device's identity on the server.
struct UserInfo {
    REFLECT_RECORD(FIELDS(uuid, sessionKey, friendId, encryptionKey, initializationVector))
    static constexpr std::string_view KEY = "UserInfo";

    std::string uuid;
    std::string sessionKey;
    std::string friendId;
    std::string encryptionKey;
    std::string initializationVector;
};

struct ServerInfo {
    REFLECT_RECORD(FIELDS(masterDataVersionLocal, masterDataVersionServer, soundVersionLocal, soundVersionServer,
                          assetBundleVersionLocal, assetBundleVersionServer, endPointMasterData, endPointSound,
                          endPointAssetBundle, matchId, matchState, tpBoostRate, materialBoostRate, progress))
    static constexpr std::string_view KEY = "ServerInfo";

    // The local version starts as a real string while the server's starts empty, so the two differ
    // on a fresh record.
    std::string masterDataVersionLocal = "0.0.0-development";
    std::string masterDataVersionServer;
    int soundVersionLocal = 0;
    int soundVersionServer = 0;
    int assetBundleVersionLocal = 0;
    int assetBundleVersionServer = 0;
    std::string endPointMasterData;
    std::string endPointSound;
    std::string endPointAssetBundle;
    std::string matchId;
    int matchState = 0;
    /// Reward multipliers, in percent.
    int tpBoostRate = 100;
    int materialBoostRate = 100;
    std::vector<ProgressStep> progress;

    /// Forgets what belongs to an account: its match in progress, boosts and progress; the versions stay.
    void Clear() {
        matchId.clear();
        matchState = 0;
        // Back to 100 rather than 0, since these are percentages and 100 leaves a reward as it is.
        tpBoostRate = materialBoostRate = 100;
        progress.clear();
    }
};

struct AccountDetail {
    REFLECT_RECORD(FIELDS(accountId, name, os, zorCodeId, regionCodeId, regionZorCodeId, languageCodeId, partnerId,
                          profileIconId, aliasId, lastLoginDate, createdAtDate, currentProgressStage, deviceToken,
                          inputAge, isRestrictedByAge, banStatus, accountGrade))
    static constexpr std::string_view KEY = "AccountDetail";

    std::string accountId;
    std::string name;
    std::string os;
    /// The country that the player competes for, and the one they live in; -1 until chosen.
    int zorCodeId = -1;
    int regionCodeId = -1;
    int regionZorCodeId = -1;
    int languageCodeId = 0;
    std::string partnerId;
    int profileIconId = FIRST_PROFILE_ICON_ID;
    int aliasId = FIRST_ALIAS_ID;
    int64_t lastLoginDate = 0;
    int64_t createdAtDate = 0;
    int currentProgressStage = 0;
    std::string deviceToken;
    int inputAge = 0;
    bool isRestrictedByAge = false;
    int banStatus = 0;
    int accountGrade = 0;
};

/// Settings, consents and start-up state.
struct App {
    REFLECT_RECORD(FIELDS(initialize, version, appVersion, serverTime, bgmVolume, seVolume, voiceVolume, privacyPolicy,
                          termOfService, privacyPolicyServer, termOfServiceServer, soundVersion, legalsVersion,
                          legalDataCacheVersion, gdprCountryVersion, gdprCountryCacheVersion, startupSequenceEnd,
                          selectedCharacterIndex, selectedBgmId, noticeDisplayedDate, isDeviceMigration,
                          isInitializeFirstOffline, isTitleWindowHelpOpened))
    static constexpr std::string_view KEY = "App";
    // Lies outside the versions counted from 0, so a fresh record can be told from one prepared at
    // version 0.
    static constexpr int NEVER_PREPARED = -1;

    bool initialize = false;
    int version = NEVER_PREPARED;
    std::string appVersion = "1.0.0-123+123";
    int64_t serverTime = 0;
    float bgmVolume = 0.7f;
    float seVolume = 0.7f;
    float voiceVolume = 0.7f;
    // The local pair starts at "-1" and the server pair at "0", so on a fresh record neither
    // document matches its server version.
    std::string privacyPolicy = "-1";
    std::string termOfService = "-1";
    std::string privacyPolicyServer = "0";
    std::string termOfServiceServer = "0";
    int soundVersion = 0;
    int legalsVersion = 0;
    int legalDataCacheVersion = 0;
    int gdprCountryVersion = 0;
    int gdprCountryCacheVersion = 0;
    bool startupSequenceEnd = false;
    // One entry per sports slot, 0 on a fresh record; the same holds for the music below.
    std::array<int, SPORTS_SLOTS> selectedCharacterIndex{};
    std::array<int, SPORTS_SLOTS> selectedBgmId{};
    int64_t noticeDisplayedDate = 0;
    bool isDeviceMigration = false;
    bool isInitializeFirstOffline = false;
    bool isTitleWindowHelpOpened = false;
};

struct Item {
    REFLECT_RECORD(FIELDS(token, material))
    static constexpr std::string_view KEY = "Item";

    /// TP.
    int token = 0;
    // Indexes run from 0 to 5, whereas `PlayResultWork::Rewards` numbers its materials from 1 to
    // 6.
    std::array<int, MATERIAL_TYPES> material{};
};

/// The campaign. The long arrays are indexed by `AppSaveDataUtility::ConvertStageSaveIndex`.
struct Home {
    REFLECT_RECORD(FIELDS(rank, record, recordCharacter, stageAndQuestOpen, noticeWindowVersion, unlockSpAction,
                          storySkip, autoStory, areaClear, areaOpen, clearAreaEvent, nowAreaId, nowStageAndQuestId,
                          nextStageAndQuestId, touchNaviStageAndQuestId, clearEventStageAndQuestId,
                          lastChangeAreaUIAreaId, eventGuideId, restoreFlag, goldMedalMessageRank, lastRankingResetTime,
                          rankingReset, flagRankingAliasCheck, flagRankingAliasCheckChangeZorCode,
                          interactionMarksZorCode, playableCharacters, failCount, tokenClear, unlockedStage,
                          isOpenCampaignProduct))
    static constexpr std::string_view KEY = "Home";
    // Must exceed the highest index that `ConvertStageSaveIndex` can give, because the accessors
    // use `at`, which throws beyond the end.
    static constexpr int SLOTS = HomeConstants::StageAndQuestSaveDataMax;
    using Releases = std::array<int, HomeConstants::ReleaseStageMax>;

    /// Pads the two arrays whose default is not zero, which a file may hold shorter.
    void Normalize() {
        // Keeps what was loaded and fills only the missing tail: with 100 ranks loaded, slots from
        // 100 on become RANK_NONE. An array longer than SLOTS is cut to that length.
        rank.resize(SLOTS, RANK_NONE);
        record.resize(SLOTS, RECORD_NONE);
    }

    // A vector and not a fixed array like its neighbours, so its length can vary after loading and
    // `Normalize` has to restore it.
    std::vector<int> rank = std::vector<int>(SLOTS, RANK_NONE);
    std::vector<int> record = std::vector<int>(SLOTS, RECORD_NONE);
    std::array<int, SLOTS> recordCharacter{};
    std::array<bool, SLOTS> stageAndQuestOpen{};
    int noticeWindowVersion = 0;
    std::vector<int> unlockSpAction;
    std::vector<int> storySkip;
    bool autoStory = true;
    // Area ids in the order they were added. The accessors add through `AddOnce`, so an id appears
    // once; the same goes for `areaOpen`.
    std::vector<int> areaClear;
    std::vector<int> areaOpen;
    std::vector<int> clearAreaEvent;
    int nowAreaId = 1;
    int nowStageAndQuestId = 0;
    /// What the last clear released, and where the map points the player.
    Releases nextStageAndQuestId{};
    Releases touchNaviStageAndQuestId{};
    // The stage cleared last, or 0 when there is none to show.
    int clearEventStageAndQuestId = 0;
    int lastChangeAreaUIAreaId = 0;
    // Sized by the enum, so a new guide id lengthens the saved array.
    std::array<int, ToInt(EventGuideId::Max)> eventGuideId{};
    bool restoreFlag = false;
    int goldMedalMessageRank = 0;
    int64_t lastRankingResetTime = 0;
    bool rankingReset = false;
    bool flagRankingAliasCheck = false;
    bool flagRankingAliasCheckChangeZorCode = false;
    std::vector<int> interactionMarksZorCode;
    /// By sport: whether its boss can be played.
    std::array<bool, SPORTS_SLOTS> playableCharacters{};
    // `AddFailCount` keeps the entries it touches between 0 and 99.
    std::array<int, SLOTS> failCount{};
    // A stage marked here counts as cleared even while its rank is still RANK_NONE.
    std::array<bool, SLOTS> tokenClear{};
    // Stage ids, not slot indexes, each added once.
    std::vector<int> unlockedStage;
    int isOpenCampaignProduct = 0;
};

/// Titles.
struct AliasInfo {
    REFLECT_RECORD(FIELDS(newAlias, lastLoginServerTime))
    static constexpr std::string_view KEY = "AliasInfo";

    std::vector<int> newAlias;
    int64_t lastLoginServerTime = 0;
};

/// Unlocked music, in the order of unlocking.
struct BgmInfo {
    REFLECT_RECORD(FIELDS(bgmParams))
    static constexpr std::string_view KEY = "BgmInfo";

    std::vector<BgmParam> bgmParams;
};

}  // namespace App::SaveRecords
