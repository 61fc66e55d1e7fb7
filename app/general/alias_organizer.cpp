/*
 * Finds the titles a player has earned and passes their ids to the save data. The checks take a
 * number from a progress counter, from save and master data, or from the caller, and AddAlias
 * compares it with the thresholds in the alias table; special-action titles have their own test.
 * The WithNetwork tasks wrap this in fetch and report steps, which here only wait a tick.
 * m_AcquireAlias holds the owned titles, and a newly granted one enters it only through
 * ReflectAcquireAliasIds.
 */
#include "app/general/alias_organizer.h"

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/general/app_work.h"
#include "framework/core/time_manager.h"
#include "schema/master_data/account.pb.h"
#include "schema/master_data/character.pb.h"
#include "schema/master_data/stage.pb.h"

namespace App {
namespace {

namespace Save = AppSaveDataUtility;
namespace Stages = StageAndQuestDataUtility;
using Kind = AliasOrganizer::ConditionsType;

// Upper bound of every stored progress value.
constexpr int PROGRESS_MAX = 10'000;

const MasterDataManager& Master() {
    return MasterDataManager::instance();
}

// Counts the cleared slots of the stage and quest table that the caller's filter accepts.
template <class Counts>
int CountClearedSlots(Counts counts) {
    return static_cast<int>(std::ranges::count_if(Master().stageAndQuest().records(), [&](const auto& slot) {
        return counts(slot) && Save::IsStageAndQuestClear(slot.id());
    }));
}

}  // namespace

// Once the save data is recreated, the next InitializeFirst does its work again.
AliasOrganizer::AliasOrganizer() {
    AppSaveData::onRecreated() += [] { instance().ResetInitialized(); };
}

Task AliasOrganizer::InitializeFirst() {
    // exchange sets the flag and tests its old value in one step, so repeated calls return at
    // once. Progress counters are not cleared here.
    if (std::exchange(m_Initialized, true)) co_return;
    m_LastLoginServerTime = 0;
    m_AcquireAlias.clear();
}

Task AliasOrganizer::Restore() {
    co_await NetworkGetAliasAchievement();
    // Without any login progress, both the saved and the remembered login time stay as they were.
    if (ProgressOf(Kind::Login) <= 0) co_return;
    m_LastLoginServerTime = AppSaveData::aliasInfo().lastLoginServerTime = Fwk::TimeManager::instance().serverTime();
}

Task AliasOrganizer::CheckLoginWithNetwork() {
    const int64_t now = Fwk::TimeManager::instance().serverTime();
    if (!Save::CheckLoginDataBefore(now)) co_return;
    // Remembered so that ReflectLoginServerTime can save it later.
    m_LastLoginServerTime = now;
    co_await CountAndReport(Kind::Login);
}

Task AliasOrganizer::CheckSpActionWithNetwork() {
    CheckSpAction();
    co_await Report();
}

Task AliasOrganizer::CheckFriendCountWithNetwork(int friendCount) {
    return GrantAndReport(Kind::FriendCount, friendCount);
}
Task AliasOrganizer::CheckSendChallengeLetterCountWithNetwork() {
    return CountAndReport(Kind::ChallengeLetterSendCount);
}
Task AliasOrganizer::CheckInteractionMarkCountWithNetwork(int interactionCount) {
    return GrantAndReport(Kind::InteractionMarkCount, interactionCount);
}
Task AliasOrganizer::CheckChallengeLetterPlayCountWith() {
    return CountAndReport(Kind::ChallengeLetterPlayCount);
}
Task AliasOrganizer::CheckWorldRanking(int rank) {
    return GrantAndReport(Kind::WorldRanking, rank);
}
Task AliasOrganizer::CheckFlagRanking(int rank) {
    return GrantAndReport(Kind::FlagRanking, rank);
}

Task AliasOrganizer::CheckResultWithNetwork() {
    // Tested here to skip the fetch and report as well; CheckResult tests again because it can be
    // called directly.
    if (IsIgnoreMode()) co_return;
    co_await NetworkGetAliasAchievement();
    CheckResult();
    co_await Report();
}

Task AliasOrganizer::DebugTestAliasStart() {
    return NetworkGetAliasAchievement();
}

Task AliasOrganizer::DebugTestAliasEnd() {
    for (const Kind kind :
         {Kind::Login, Kind::ChallengeLetterPlayCount, Kind::ChallengeLetterSendCount, Kind::ChallengeStageClear}) {
        // Passing true tests the stored progress against the titles without raising it.
        CheckCountupCommon(kind, true);
    }
    co_await Report();
}

// The count comes after the fetch step because SetAliasAchievement replaces all progress, and a
// count made before such a replacement would be lost.
Task AliasOrganizer::CountAndReport(Kind conditionsType) {
    co_await NetworkGetAliasAchievement();
    CheckCountupCommon(conditionsType);
    co_await Report();
}

Task AliasOrganizer::GrantAndReport(Kind conditionsType, int count) {
    AddAlias(conditionsType, count);
    co_await Report();
}

Task AliasOrganizer::Report() {
    CheckAliasCount();
    co_await NetworkSetAliasAchievement();
    co_await NetworkAcquireAliases();
}

Task AliasOrganizer::NetworkGetAliasAchievement() {
    co_await NextTick();
}
Task AliasOrganizer::NetworkSetAliasAchievement() {
    co_await NextTick();
}
Task AliasOrganizer::NetworkAcquireAliases() {
    co_await NextTick();
}

bool AliasOrganizer::IsIgnoreMode() {
    // s_PlayingMatch starts out null, so it must be set before a result is checked.
    const std::optional<PlayingMatch> match = s_PlayingMatch();
    if (!match) return false;
    return match->isDebugBoot ||
           (match->isConsecutiveBattle && !AppWork::instance().consecutiveBattleWork.IsLastBattle());
}

void AliasOrganizer::CheckResult() {
    if (IsIgnoreMode()) return;
    CheckStageClear();
    CheckAreaClear();
    CheckGetGoldMedalRate();
    CheckGetGoldMedalCount();
    CheckChallengeStageClear();
    CheckSpAction();
    CheckAliasCount();
}

// For a rank, lower is better: rank 5 earns a title with threshold 10 but not one with 3. For
// other kinds, a count of 5 earns the title with 3 but not the one with 10.
void AliasOrganizer::AddAlias(Kind conditionsType, int count) const {
    const bool isRank = conditionsType == Kind::WorldRanking || conditionsType == Kind::FlagRanking;
    for (const auto& title : Master().alias().records()) {
        if (title.conditionstype() != ToInt(conditionsType) || m_AcquireAlias.contains(title.id())) continue;
        if (isRank ? count > title.conditionsnum() : count < title.conditionsnum()) continue;
        Save::AddNewAliasIds(title.id());
        // The first match in table order is the one granted, so the order of the rows matters.
        // Owned titles were skipped above and do not use up the grant.
        if (isRank || conditionsType == Kind::Login) return;
    }
}

int AliasOrganizer::ProgressOf(Kind conditionsType) const {
    const auto found = m_AliasAchievement.find(ToInt(conditionsType));
    return found == m_AliasAchievement.end() ? 0 : found->second;
}

// Progress never falls through this call: with 7 stored, an incoming 5 keeps 7. The result is held
// between 0 and PROGRESS_MAX.
int AliasOrganizer::OverwriteAliasAchievement(Kind conditionsType, int progress) {
    const int kept = Clamp(std::max(progress, ProgressOf(conditionsType)), 0, PROGRESS_MAX);
    return m_AliasAchievement[ToInt(conditionsType)] = kept;
}

void AliasOrganizer::CheckCountupCommon(Kind conditionsType, bool noCountup) {
    // A progress of 4 becomes 5, and 5 is what the titles are tested with. At PROGRESS_MAX the sum
    // is 10001, which OverwriteAliasAchievement brings back to 10000.
    const int progress = std::min(ProgressOf(conditionsType), PROGRESS_MAX) + (noCountup ? 0 : 1);
    AddAlias(conditionsType, OverwriteAliasAchievement(conditionsType, progress));
}

void AliasOrganizer::CheckStageClear() const {
    AddAlias(Kind::StageClear,
             CountClearedSlots([](const auto& slot) { return !Stages::IsDailyChallenge(slot.id()); }));
}

void AliasOrganizer::CheckAreaClear() const {
    AddAlias(Kind::AreaClear, CountClearedSlots([](const auto& slot) { return slot.isareaboss() != 0; }));
}

void AliasOrganizer::CheckGetGoldMedalRate() const {
    // The cast drops any fraction, so a rate of 99.9 does not reach a threshold of 100.
    AddAlias(Kind::GoldMedalRate, static_cast<int>(Save::GetGoldMedalRate()));
}

void AliasOrganizer::CheckGetGoldMedalCount() const {
    // Indexed by sports id. at() throws for an id outside the array instead of writing past it.
    std::array<int, ToInt(SportsAlias::Id::Max)> golds{};
    for (const auto& stage : Master().stage().records()) {
        if (Stages::IsDailyChallenge(stage.id())) continue;
        golds.at(stage.sportsid()) += Save::GetStageAndQuestRank(stage.id()) == SaveRecords::RANK_GOLD;
    }
    // Sports ids start at 1 and must run in the same order as the enum from SportsAth10n on: sport
    // 1 maps to SportsAth10n and sport 3, two further, to SportsAth40n.
    for (int sport = 1; sport < std::ssize(golds); ++sport)
        AddAlias(Kind{ToInt(Kind::SportsAth10n) + sport - 1}, golds[sport]);
}

// Adds one on each call, so checking the same match twice counts it twice, unlike the checks that
// recount from the save data.
void AliasOrganizer::CheckChallengeStageClear() {
    const std::optional<PlayingMatch> match = s_PlayingMatch();
    if (match && Stages::IsChallenge(match->stageId)) CheckCountupCommon(Kind::ChallengeStageClear);
}

// For this kind conditionsnum is a character id and not a threshold, which is why AddAlias cannot
// be used.
void AliasOrganizer::CheckSpAction() const {
    for (const auto& title : Master().alias().records()) {
        if (title.conditionstype() == ToInt(Kind::SpAction) && CheckSpActionCharacter(title.conditionsnum()))
            Save::AddNewAliasIds(title.id());
    }
}

// Looks for a row of the character that still has a locked action, and succeeds if there is none.
// An action id of 0 means no action and does not count as locked.
bool AliasOrganizer::CheckSpActionCharacter(int checkCharacterId) {
    const auto locked = [](int spActionId) { return spActionId != 0 && !Save::IsUnlockSpAction(spActionId); };
    return !Master().characterParameter().FindFirst([&](const auto& athlete) {
        return athlete.characterid() == checkCharacterId &&
               (locked(athlete.spactionid1()) || locked(athlete.spactionid2()));
    });
}

// Counts the titles last reflected as owned, so those granted a moment ago are not included yet.
void AliasOrganizer::CheckAliasCount() const {
    AddAlias(Kind::AliasCount, static_cast<int>(m_AcquireAlias.size()));
}

void AliasOrganizer::SetAliasAchievement(const Achievements& achievements) {
    // Setting both copies makes IsDiffAliasAchievement false until progress changes.
    m_AliasAchievement = m_AliasAchievementOld = achievements;
}

bool AliasOrganizer::IsDiffAliasAchievement() const {
    // Compares pairs of kind and value, which both maps keep sorted as includes requires. An old
    // 1:3 against a current 1:4 is a difference; a kind found only in the old map is not.
    return !std::ranges::includes(m_AliasAchievementOld, m_AliasAchievement);
}

void AliasOrganizer::ReflectAcquireAliasIds(const std::vector<AliasParam>& aliasIds) {
    m_AcquireAlias.clear();
    // emplace keeps the first entry if an id occurs twice.
    for (const AliasParam& title : aliasIds) m_AcquireAlias.emplace(title.aliasId, title);
}

void AliasOrganizer::ReflectLoginServerTime() {
    // Zero means that no login has been counted since InitializeFirst.
    if (m_LastLoginServerTime != 0) Save::CheckLoginDataAfter(m_LastLoginServerTime);
}

}  // namespace App
