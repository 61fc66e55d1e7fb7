/*
 * Reads and changes single values of the saved records on behalf of the rest of the game. Getters
 * look straight into the record in memory; setters change it there and then ask `AppSaveData` to
 * save that record. The request only marks the record, so several setters in a row do not each
 * write a file.
 */
#include <charconv>

#include "app/data/save_data/record_access.h"
#include "framework/core/time_manager.h"

namespace App::AppSaveDataUtility {
namespace {

// The argument serves only to deduce the record type, whose `KEY` names what to save; its value is
// not looked at.
template <class Record>
void Save(const Record&) {
    AppSaveData::SaveSingle(Record::KEY);
}

int64_t ParseDate(const std::string& text) {
    int64_t date = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), date);
    // The whole text must be a number: "12a" stops at the "a" and throws, and so does an empty
    // text.
    if (error != std::errc() || end != text.data() + text.size()) throw DataError("\"" + text + "\" is no date");
    return date;
}

auto UtcDay(int64_t serverTime) {
    return floor<std::chrono::days>(Fwk::TimeManager::ToDateTimeUTC(serverTime));
}

}  // namespace

// Makes a getter and a setter for each row of `SAVED_FIELDS`. The setter asks for a save even when
// the value is unchanged.
#define DEFINE_SAVED_FIELD(Type, Getter, Setter, record, field) \
    Type Getter() {                                             \
        return AppSaveData::record().field;                     \
    }                                                           \
    void Setter(Type field) {                                   \
        AppSaveData::record().field = std::move(field);         \
        Save(AppSaveData::record());                            \
    }
SAVED_FIELDS(DEFINE_SAVED_FIELD)

int GetLanguageId() {
    // Gives 0 while there is no save data, so `LoadImmediately` can build the text table without
    // it.
    return AppSaveData::isExistInstance() ? AppSaveData::accountDetail().languageCodeId : 0;
}

void SetLanguageId(int languageId) {
    AppSaveData::accountDetail().languageCodeId = languageId;
    Save(AppSaveData::accountDetail());
}

int GetAliasId() {
    return AppSaveData::accountDetail().aliasId;
}

void SetAliasId(int aliasId) {
    // 0 stands for no alias and leaves the earlier one in place; `SetAccountDetail` keeps the same
    // rule.
    if (aliasId == 0) return;
    AppSaveData::accountDetail().aliasId = aliasId;
    Save(AppSaveData::accountDetail());
}

void SetAccountDetail(const ServerAccount& detail) {
    // Both dates are parsed before the record is touched, so a bad one throws and leaves the
    // account as it was.
    const int64_t lastPlayDate = ParseDate(detail.lastPlayDate), createdAtDate = ParseDate(detail.createdAtDate);
    SaveRecords::AccountDetail& account = AppSaveData::accountDetail();
    account.accountId = detail.accountId;
    account.name = detail.name;
    account.zorCodeId = detail.zorCodeId;
    account.regionZorCodeId = detail.regionZorCodeId;
    account.languageCodeId = detail.languageCodeId;
    account.profileIconId = detail.profileIconId;
    if (detail.aliasId != 0) account.aliasId = detail.aliasId;
    account.lastLoginDate = lastPlayDate;
    account.createdAtDate = createdAtDate;
    account.currentProgressStage = detail.currentProgressStageId;
    Save(account);
    SetToken(detail.token);
}

int GetSelectedCharacterIndex(SportsAlias::Id sportsId) {
    // `at` throws for a sport outside the slots.
    return AppSaveData::app().selectedCharacterIndex.at(ToInt(sportsId));
}

void SetSelectedCharacterIndex(SportsAlias::Id sportsId, int characterIndex) {
    AppSaveData::app().selectedCharacterIndex.at(ToInt(sportsId)) = characterIndex;
    Save(AppSaveData::app());
}

int GetSelectedBgmId(SportsAlias::Id sportsId) {
    return AppSaveData::app().selectedBgmId.at(ToInt(sportsId));
}

void SetSelectedBgmId(SportsAlias::Id sportsId, int bgmId) {
    AppSaveData::app().selectedBgmId.at(ToInt(sportsId)) = bgmId;
    Save(AppSaveData::app());
}

int GetSoundVersion() {
    return AppSaveData::app().soundVersion;
}

bool NeedToUpdateSoundVersion() {
    return GetSoundVersion() != AppSaveData::SoundDataVersion;
}

void UpdateSoundVersion() {
    AppSaveData::app().soundVersion = AppSaveData::SoundDataVersion;
    Save(AppSaveData::app());
}

void UpdateNoticeDisplayedDate() {
    SetNoticeDisplayedDate(Fwk::TimeManager::instance().serverTime());
}

bool CanDisplayNotice() {
    constexpr int64_t DAY_MILLISECONDS = 86'400'000;
    const int64_t displayed = GetNoticeDisplayedDate();
    // 0 means that no notice was shown yet. One shown at 1,000,000 allows the next from 87,400,000
    // on, a full 24 hours later and not at the change of day.
    return displayed == 0 || Fwk::TimeManager::instance().serverTime() - DAY_MILLISECONDS >= displayed;
}

void SetProgress(std::vector<SaveRecords::ProgressStep> steps) {
    AppSaveData::serverInfo().progress = std::move(steps);
    Save(AppSaveData::serverInfo());
}

int GetProgressStep(int type) {
    const auto& progress = AppSaveData::serverInfo().progress;
    const auto found = std::ranges::find(progress, type, &SaveRecords::ProgressStep::type);
    // -1 tells a type without an entry from one at step 0.
    return found == progress.end() ? -1 : found->step;
}

// The reference is to the live list, which `ClearNewAliasIds` empties; copy it first if the ids
// are needed afterwards.
const std::vector<int>& GetNewAliasIds() {
    return AppSaveData::aliasInfo().newAlias;
}

void AddNewAliasIds(int newAlias) {
    AddOnce(AppSaveData::aliasInfo().newAlias, newAlias);
    Save(AppSaveData::aliasInfo());
}

void ClearNewAliasIds() {
    AppSaveData::aliasInfo().newAlias.clear();
    Save(AppSaveData::aliasInfo());
}

bool CheckLoginDataBefore(int64_t serverTime) {
    const int64_t last = AppSaveData::aliasInfo().lastLoginServerTime;
    // Compares calendar days in UTC: 23:59 and 00:01 are different days, though two minutes apart.
    // Call this before `CheckLoginDataAfter`, which overwrites the time compared here.
    return last == 0 || UtcDay(last) != UtcDay(serverTime);
}

void CheckLoginDataAfter(int64_t serverTime) {
    AppSaveData::aliasInfo().lastLoginServerTime = serverTime;
    Save(AppSaveData::aliasInfo());
}

}  // namespace App::AppSaveDataUtility
