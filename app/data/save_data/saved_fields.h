/*
 * Keeps a single table of simple accessors, so that a getter, its setter and the field behind them
 * cannot drift apart. SAVED_FIELDS takes the name of another macro and applies it to each row;
 * here that macro turns the rows into declarations. The same five columns can serve any other
 * expansion that needs the record and the field. A new row needs a field that exists in the named
 * record, with a matching type. The whole table is one logical line joined by backslashes, so a
 * `//` comment inside it would swallow all the rows after it.
 */
#pragma once

#include <cstdint>
#include <string>

// The accessors of AppSaveDataUtility that only read one field, or write it and save its record at once:
// type, getter, setter, record, field.
// clang-format off
#define SAVED_FIELDS(FIELD) \
    FIELD(std::string, GetUUID, SetUUID, userInfo, uuid) \
    FIELD(std::string, GetSessionKey, SetSessionKey, userInfo, sessionKey) \
    FIELD(std::string, GetFriendId, SetFriendId, userInfo, friendId) \
    FIELD(std::string, GetEncryptionKey, SetEncryptionKey, userInfo, encryptionKey) \
    FIELD(std::string, GetInitializationVector, SetInitializationVector, userInfo, initializationVector) \
    FIELD(std::string, GetAccountId, SetAccountId, accountDetail, accountId) \
    FIELD(std::string, GetUserName, SetUserName, accountDetail, name) \
    FIELD(int, GetZorCountryId, SetZorCountryId, accountDetail, zorCodeId) \
    FIELD(int, GetCountryId, SetCountryId, accountDetail, regionZorCodeId) \
    FIELD(std::string, GetOS, SetOS, accountDetail, os) \
    FIELD(std::string, GetPartnerId, SetPartnerId, accountDetail, partnerId) \
    FIELD(int, GetProfileIconId, SetProfileIconId, accountDetail, profileIconId) \
    FIELD(int64_t, GetLastLoginDate, SetLastLoginDate, accountDetail, lastLoginDate) \
    FIELD(int64_t, GetCreatedAtDate, SetCreatedAtDate, accountDetail, createdAtDate) \
    FIELD(int, GetCurrentProgressStage, SetCurrentProgressStage, accountDetail, currentProgressStage) \
    FIELD(std::string, GetDeviceToken, SetDeviceToken, accountDetail, deviceToken) \
    FIELD(int, GetInputAge, SetInputAge, accountDetail, inputAge) \
    FIELD(bool, GetRestrictedByAge, SetRestrictedByAge, accountDetail, isRestrictedByAge) \
    FIELD(int, GetBanStatus, SetBanStatus, accountDetail, banStatus) \
    FIELD(int, GetAccountGrade, SetAccountGrade, accountDetail, accountGrade) \
    FIELD(std::string, GetAppVersion, SetAppVersion, app, appVersion) \
    FIELD(std::string, GetPrivacyPolicy, SetPrivacyPolicy, app, privacyPolicy) \
    FIELD(std::string, GetTermOfService, SetTermOfService, app, termOfService) \
    FIELD(std::string, GetPrivacyPolicyServer, SetPrivacyPolicyServer, app, privacyPolicyServer) \
    FIELD(std::string, GetTermOfServiceServer, SetTermOfServiceServer, app, termOfServiceServer) \
    FIELD(int, GetLegalsVersion, SetLegalsVersion, app, legalsVersion) \
    FIELD(int, GetLegalDataCacheVersion, SetLegalDataCacheVersion, app, legalDataCacheVersion) \
    FIELD(int, GetGdprCountryVersion, SetGdprCountryVersion, app, gdprCountryVersion) \
    FIELD(int, GetGdprCountryCacheVersion, SetGdprCountryCacheVersion, app, gdprCountryCacheVersion) \
    FIELD(float, GetBgmVolume, SetBgmVolume, app, bgmVolume) \
    FIELD(float, GetSeVolume, SetSeVolume, app, seVolume) \
    FIELD(float, GetVoiceVolume, SetVoiceVolume, app, voiceVolume) \
    FIELD(int64_t, GetNoticeDisplayedDate, SetNoticeDisplayedDate, app, noticeDisplayedDate) \
    FIELD(bool, IsStartupSequenceEnd, SetStartupSequenceEnd, app, startupSequenceEnd) \
    FIELD(bool, IsDeviceMigration, SetIsDeviceMigration, app, isDeviceMigration) \
    FIELD(bool, IsTitleWIndowHelpOpened, SetIsTitleWIndowHelpOpened, app, isTitleWindowHelpOpened) \
    FIELD(std::string, GetMasterDataVersionLocal, SetMasterDataVersionLocal, serverInfo, masterDataVersionLocal) \
    FIELD(std::string, GetMasterDataVersionServer, SetMasterDataVersionServer, serverInfo, masterDataVersionServer) \
    FIELD(int, GetSoundVersionLocal, SetSoundVersionLocal, serverInfo, soundVersionLocal) \
    FIELD(int, GetSoundVersionServer, SetSoundVersionServer, serverInfo, soundVersionServer) \
    FIELD(int, GetAssetBundleVersionLocal, SetAssetBundleVersionLocal, serverInfo, assetBundleVersionLocal) \
    FIELD(int, GetAssetBundleVersionServer, SetAssetBundleVersionServer, serverInfo, assetBundleVersionServer) \
    FIELD(std::string, GetEndPointMasterData, SetEndPointMasterData, serverInfo, endPointMasterData) \
    FIELD(std::string, GetEndPointSound, SetEndPointSound, serverInfo, endPointSound) \
    FIELD(std::string, GetEndPointAssetBundle, SetEndPointAssetBundle, serverInfo, endPointAssetBundle) \
    FIELD(std::string, GetMatchId, SetMatchId, serverInfo, matchId) \
    FIELD(int, GetMatchState, SetMatchState, serverInfo, matchState) \
    FIELD(int, GetTpBoostRate, SetTpBoostRate, serverInfo, tpBoostRate) \
    FIELD(int, GetMaterialBoostRate, SetMaterialBoostRate, serverInfo, materialBoostRate) \
    FIELD(int, GetToken, SetToken, item, token) \
    FIELD(int, GetGoldMedalMessageRank, SetGoldMedalMessageRank, home, goldMedalMessageRank) \
    FIELD(int, GetNoticeWindowVersion, SetNoticeWindowVersion, home, noticeWindowVersion) \
    FIELD(int, GetOpenCampaignFlag, SetOpenCampaignFlag, home, isOpenCampaignProduct) \
    FIELD(bool, IsHomeRestoreFlag, SetHomeRestoreFlag, home, restoreFlag) \
    FIELD(bool, IsFlagRankingAliasCheck, SetFlagRankingAliasCheck, home, flagRankingAliasCheck) \
    FIELD(bool, IsFlagRankingAliasCheckChangeZorCode, SetFlagRankingAliasCheckChangeZorCode, home, flagRankingAliasCheckChangeZorCode) \
    FIELD(bool, GetAutoStory, SetAutoStory, home, autoStory)
// clang-format on

namespace App::AppSaveDataUtility {

// Uses four of the five columns: `record` is accepted but ignored, and `field` serves only as the
// parameter's name. The row for `matchState`, for example, becomes `int GetMatchState();` and
// `void SetMatchState(int matchState);`. Getters return by value, so changing the result does not
// change the record; the setter has to be called. A type that contains a comma, such as a map with
// two arguments, would be split into two columns and needs an alias first.
#define DECLARE_SAVED_FIELD(Type, Getter, Setter, record, field) \
    Type Getter();                                               \
    void Setter(Type field);
// No semicolon follows, because each expanded row already ends its own declarations. The helper
// macro is undefined right after use, so its name stays free for code that includes this header,
// while SAVED_FIELDS stays defined for further expansions. Accessor names do not always match
// their field: `GetCountryId` reads `regionZorCodeId`, not `regionCodeId`, and `GetZorCountryId`
// reads `zorCodeId`. Check the row before relying on a name.
SAVED_FIELDS(DECLARE_SAVED_FIELD)
#undef DECLARE_SAVED_FIELD

}  // namespace App::AppSaveDataUtility
