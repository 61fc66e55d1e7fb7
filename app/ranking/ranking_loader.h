#pragma once

#include "framework/prelude.h"

namespace Api {
class GetDetails_Response_Returns;
class GetFlagRanking_Response_Returns;
class GetFriendRanking_Response_Returns;
class GetRanking_Response_Returns;
}  // namespace Api

// The rankings of one week. The game has no server, so a loader answers its own requests with empty answers, fills
// in placeholders and ends inside the call. `targetData` is a moment of the week, in Unix milliseconds. A request
// (`Get...`) may as well answer ticks later, as a server would: each answer holds what the rest of the load needs,
// and none runs once its loader is gone.
namespace App::Ranking {

/// The ranking of players on one stage.
class PlayerRankingLoader : public Trackable {
public:
    struct AccountInfo {
        std::string accountId;
        std::string name;
        int profileIconId = 0;
        int aliasId = 0;
    };

    struct Record {
        int ranking = 0;
        /// In the sport's ranking record format.
        int score = 0;
        int zorCodeId = 0;
        AccountInfo accountInfo;
    };

    /// The player's own standing.
    struct UserRecord {
        int score = 0;
        int rank = 0;
        /// 0 in the friend ranking.
        int percentFromTop = 0;
    };

    struct RankingData {
        /// In rank order.
        std::vector<Record> records;
        UserRecord userRecord;
    };

    void Release();
    /// The details of the accounts other than the player's own; null when there are none.
    virtual void GetPlayerAccounts(std::vector<std::string> accounts,
                                   Callback<const Api::GetDetails_Response_Returns*> onFinish);
    static std::string userAccountId();

    /// Turns true only after the `onFinish` of a load has returned.
    bool isLoaded() const { return m_IsLoaded; }
    /// Empty before the first load. A load makes a new one, and leaves those handed out as they are.
    std::shared_ptr<const RankingData> rankingData() const { return m_RankingData; }

protected:
    explicit PlayerRankingLoader(UserRecord placeholder) : m_Placeholder(placeholder) {}

    /// The rest of a load, once the ranking has named its accounts.
    void LoadPlayers(std::vector<std::string> accounts, Callback<> onFinish);

    bool m_IsLoaded = false;

private:
    void SetupPlayerAccounts();
    void SetupRecords();

    UserRecord m_Placeholder;
    std::shared_ptr<const RankingData> m_RankingData = std::make_shared<RankingData>();
    std::map<std::string, AccountInfo> m_AccountInfoDictionary;
};

/// Among all players.
class WorldRankingLoader : public PlayerRankingLoader {
public:
    using Returns = Api::GetRanking_Response_Returns;

    WorldRankingLoader();

    void Load(int stageId, int64_t targetData, Callback<> onFinish);
    virtual void GetWorldRanking(int stageId, int64_t targetData, Callback<const Returns&> onFinish);
    /// Each ranked account once, in rank order.
    static std::vector<std::string> GetAccountIds(const Returns& returns);
};

/// Among the player's friends.
class FriendRankingLoader : public PlayerRankingLoader {
public:
    using Returns = Api::GetFriendRanking_Response_Returns;

    FriendRankingLoader();

    void Load(int stageId, int64_t targetData, Callback<> onFinish);
    virtual void GetFriendRanking(int stageId, int64_t targetData, Callback<const Returns&> onFinish);
    /// Each ranked account once, in rank order.
    static std::vector<std::string> GetAccountIds(const Returns& returns);
};

/// The ranking of the countries over all stages.
class CountryRankingLoader : public Trackable {
public:
    struct Record {
        int ranking = 0;
        int point = 0;
        int zorCodeId = 0;
        /// The country's share, from 0 to 1.
        float occupancy = 0;
    };

    struct RankingData {
        std::vector<Record> records;
    };

    void Load(int64_t targetData, Callback<> onFinish);
    void Release() { m_IsLoaded = false; }
    virtual void GetFlagRanking(int64_t targetData, Callback<const Api::GetFlagRanking_Response_Returns&> onFinish);

    bool isLoaded() const { return m_IsLoaded; }
    std::shared_ptr<const RankingData> rankingData() const { return m_RankingData; }

    static int CalculateStageCount();
    /// The points that there are to win: 3 for a challenge stage and 1 for any other ranked one.
    static int CalculateTotalStagePoint();

private:
    void SetupRecords();

    bool m_IsLoaded = false;
    std::shared_ptr<const RankingData> m_RankingData = std::make_shared<RankingData>();
};

}  // namespace App::Ranking
