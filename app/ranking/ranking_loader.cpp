/*
 * Builds the player and country rankings that the game displays, using placeholders for players
 * and master data for countries. A player load asks for the ranking, collects the account ids it
 * names, asks for their details and then fills in accounts and records, in that order. A country
 * load goes from its single request straight to the records. Either way a new RankingData is in
 * place before onFinish runs, and the loaded mark follows last. The static functions at the end
 * count stages and points from master data and need no load.
 */
#include "app/ranking/ranking_loader.h"

#include "app/data/alias/area_alias.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "schema/api/Api.pb.h"
#include "schema/master_data/locale.pb.h"
#include "schema/master_data/stage.pb.h"

namespace App::Ranking {
namespace {

constexpr int PLACEHOLDER_COUNT = 100;
constexpr int PLACEHOLDER_BADGE = 1010;
constexpr int PLACEHOLDER_TITLE = 1010;
constexpr int PLACEHOLDER_COUNTRY = 1;
constexpr int PLACEHOLDER_SCORE = 8888;
constexpr int PLACEHOLDER_RANK = 55;
constexpr int PLACEHOLDER_PERCENT = 10;

// Keeps the first appearance of each id and skips empty ones, so the ranking's order survives:
// "b", "", "a", "b" gives "b", "a". A set would lose that order. Each id is searched for in the
// list so far, which suits short rankings.
template <class Entries>
std::vector<std::string> DistinctAccountIds(const Entries& entries) {
    std::vector<std::string> ids;
    for (const auto& entry : entries) {
        if (!entry.accountid().empty() && !std::ranges::count(ids, entry.accountid())) ids.push_back(entry.accountid());
    }
    return ids;
}

// A stage type without a case of its own earns 1 point, so a new type that should not count needs
// a case here.
int StagePoint(int stageType) {
    switch (stageType) {
        case StageAndQuestDataUtility::DailyChallenge:
        case StageAndQuestDataUtility::ConsecutiveBattle: return 0;
        case StageAndQuestDataUtility::Challenge: return 3;
        default: return 1;
    }
}

}  // namespace

WorldRankingLoader::WorldRankingLoader()
    : PlayerRankingLoader({PLACEHOLDER_SCORE, PLACEHOLDER_RANK, PLACEHOLDER_PERCENT}) {}

void WorldRankingLoader::Load(int stageId, int64_t targetData, Callback<> onFinish) {
    m_IsLoaded = false;
    // onFinish is moved into the answer's handler because the answer may come after Load has
    // returned.
    GetWorldRanking(stageId, targetData, Bind(this, [this, onFinish = std::move(onFinish)](const Returns& returns) {
                        // The ids are copied out as strings, so the rest of the load needs nothing
                        // from the answer once this call ends.
                        LoadPlayers(GetAccountIds(returns), onFinish);
                    }));
}

void WorldRankingLoader::GetWorldRanking(int /*stageId*/, int64_t /*targetData*/, Callback<const Returns&> onFinish) {
    onFinish({});
}

std::vector<std::string> WorldRankingLoader::GetAccountIds(const Returns& returns) {
    return DistinctAccountIds(returns.worldranking());
}

// Only score and rank are given, so percentFromTop keeps its default of 0.
FriendRankingLoader::FriendRankingLoader() : PlayerRankingLoader({PLACEHOLDER_SCORE, PLACEHOLDER_RANK}) {}

void FriendRankingLoader::Load(int stageId, int64_t targetData, Callback<> onFinish) {
    m_IsLoaded = false;
    GetFriendRanking(stageId, targetData, Bind(this, [this, onFinish = std::move(onFinish)](const Returns& returns) {
                         LoadPlayers(GetAccountIds(returns), onFinish);
                     }));
}

void FriendRankingLoader::GetFriendRanking(int /*stageId*/, int64_t /*targetData*/, Callback<const Returns&> onFinish) {
    onFinish({});
}

std::vector<std::string> FriendRankingLoader::GetAccountIds(const Returns& returns) {
    return DistinctAccountIds(returns.friendranking());
}

void PlayerRankingLoader::LoadPlayers(std::vector<std::string> accounts, Callback<> onFinish) {
    GetPlayerAccounts(std::move(accounts),
                      Bind(this, [this, onFinish = std::move(onFinish)](const Api::GetDetails::Response::Returns*) {
                          // Accounts come first because the records copy from them. During
                          // onFinish the new ranking can already be read, although isLoaded() is
                          // still false.
                          SetupPlayerAccounts();
                          SetupRecords();
                          onFinish();
                          m_IsLoaded = true;
                      }));
}

void PlayerRankingLoader::GetPlayerAccounts(std::vector<std::string> accounts,
                                            Callback<const Api::GetDetails::Response::Returns*> onFinish) {
    // The player's own id is removed before the test for empty, so a ranking that names only the
    // player also yields null.
    std::erase(accounts, userAccountId());
    // Lives just for this call, so the receiver must not keep the pointer.
    const Api::GetDetails::Response::Returns details;
    onFinish(accounts.empty() ? nullptr : &details);
}

std::string PlayerRankingLoader::userAccountId() {
    return AppSaveDataUtility::GetAccountId();
}

// The last ranking stays readable after this: its records hold their own copies of the account
// data.
void PlayerRankingLoader::Release() {
    m_IsLoaded = false;
    m_AccountInfoDictionary.clear();
}

void PlayerRankingLoader::SetupPlayerAccounts() {
    for (int i = 0; i < PLACEHOLDER_COUNT; ++i) {
        const std::string id = std::to_string(i);
        // The keys run from "0" to "99". A repeated load overwrites the same hundred entries and
        // adds none.
        m_AccountInfoDictionary[id] = {id, id, PLACEHOLDER_BADGE, PLACEHOLDER_TITLE};
    }
}

void PlayerRankingLoader::SetupRecords() {
    RankingData data{.userRecord = m_Placeholder};
    for (int i = 0; i < PLACEHOLDER_COUNT; ++i) {
        // The lookup relies on SetupPlayerAccounts having filled the same keys; otherwise
        // operator[] would insert a blank account.
        data.records.push_back({i, i, PLACEHOLDER_COUNTRY, m_AccountInfoDictionary[std::to_string(i)]});
    }
    m_RankingData = std::make_shared<RankingData>(std::move(data));
}

void CountryRankingLoader::Load(int64_t targetData, Callback<> onFinish) {
    m_IsLoaded = false;
    GetFlagRanking(targetData,
                   Bind(this, [this, onFinish = std::move(onFinish)](const Api::GetFlagRanking::Response::Returns&) {
                       SetupRecords();
                       onFinish();
                       m_IsLoaded = true;
                   }));
}

void CountryRankingLoader::GetFlagRanking(int64_t /*targetData*/,
                                          Callback<const Api::GetFlagRanking::Response::Returns&> onFinish) {
    onFinish({});
}

void CountryRankingLoader::SetupRecords() {
    // Sorts by code yet keeps countries that share one, in master data order. Codes B, A, B with
    // ids 1, 2, 3 give ids 2, 1, 3, ranked 1 to 3; a plain map would lose id 3.
    std::multimap<std::string, int> idsByCode;
    for (const auto& country : MasterDataManager::instance().zorCode().records()) {
        idsByCode.emplace(country.code(), country.id());
    }
    RankingData data;
    int ranking = 0;
    // Points and occupancy are not set and stay 0.
    for (const auto& [code, id] : idsByCode) data.records.push_back({.ranking = ++ranking, .zorCodeId = id});
    m_RankingData = std::make_shared<RankingData>(std::move(data));
}

int CountryRankingLoader::CalculateStageCount() {
    const auto slots = MasterDataManager::instance().stageAndQuest().records();
    return static_cast<int>(std::ranges::count(slots, 1, &masterData::stageAndQuestRecord::isstage));
}

int CountryRankingLoader::CalculateTotalStagePoint() {
    const MasterDataManager& master = MasterDataManager::instance();
    int total = 0;
    for (const auto& slot : master.stageAndQuest().records()) {
        // Slots of every kind are looked up as stages, so a null result is normal and is skipped.
        // One challenge stage and two ordinary ones outside the Exception area make 3 + 1 + 1 = 5.
        const masterData::stageRecord* stage = master.stage()[slot.id()];
        if (stage && slot.isstage() == 1 && slot.areaid() != ToInt(AreaAlias::Id::Exception)) {
            total += StagePoint(stage->type());
        }
    }
    return total;
}

}  // namespace App::Ranking
