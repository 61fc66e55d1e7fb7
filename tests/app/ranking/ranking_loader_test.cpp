/*
 * Checks that the ranking loaders fill their data and call back once, whether the answers come
 * during Load or some time after it. The late loaders override the requests and leave each answer
 * with a shared LateServer, which the test releases round by round. The world ranking takes two
 * rounds, first the ranking and then the accounts, while the countries take one. The last test
 * lets answers arrive after the calling frame is gone, and after the loader itself is gone.
 */
#include "app/ranking/ranking_loader.h"

#include "app/data/alias/zor_code_alias.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "schema/api/Api.pb.h"
#include "tests/support/engine_fixture.h"

namespace App::Ranking {
namespace {

using RankingLoaderTest = Testing::EngineTest;

/// Holds each request until the test answers it, as a server would some ticks later.
struct LateServer {
    std::vector<Callback<>> requests;

    /// Answers what has been asked so far; what those answers ask waits for the next round.
    void AnswerRound() {
        // The list is taken out before the loop because an answer may push a new request, and a
        // vector that grows while it is walked invalidates its iterators.
        for (const Callback<>& answer : std::exchange(requests, {})) answer();
    }
};

class LateWorldRankingLoader final : public WorldRankingLoader {
public:
    explicit LateWorldRankingLoader(LateServer& server) : m_Server(server) {}

    void GetWorldRanking(int, int64_t, Callback<const Returns&> onFinish) override {
        // The callback is captured by value, since the parameter is gone by the time the server
        // answers. The answer itself is empty.
        m_Server.requests.push_back(Unowned([onFinish] { onFinish({}); }));
    }
    void GetPlayerAccounts(std::vector<std::string>,
                           Callback<const Api::GetDetails_Response_Returns*> onFinish) override {
        // A null answer stands for no account details; the load must still end with its hundred
        // records.
        m_Server.requests.push_back(Unowned([onFinish] { onFinish(nullptr); }));
    }

private:
    // Not owned, so the server has to outlive the loader; the test declares it first.
    LateServer& m_Server;
};

class LateCountryRankingLoader final : public CountryRankingLoader {
public:
    explicit LateCountryRankingLoader(LateServer& server) : m_Server(server) {}

    void GetFlagRanking(int64_t, Callback<const Api::GetFlagRanking_Response_Returns&> onFinish) override {
        m_Server.requests.push_back(Unowned([onFinish] { onFinish({}); }));
    }

private:
    LateServer& m_Server;
};

/// Starts a load whose callback is made in this frame and gone with it, as a screen's is in the call that asks.
template <class Loader, class... Args>
void StartLoad(Loader& loader, const Trackable& owner, int& finished, Args... args) {
    // The callback is a temporary of this call. A loader that kept only a reference to it would
    // reach into a dead frame when the answer comes.
    loader.Load(args..., Bind(&owner, [&finished] { ++finished; }));
}

TEST_F(RankingLoaderTest, PlayersAreAHundredPlaceholdersThatAreReadyInTheCallback) {
    GameObject::Create()->AddComponent<AppSaveData>();
    WorldRankingLoader loader;
    // Holds on to the data from before the load. It is still empty at the end, which shows that
    // Load puts a new object in place and does not fill the old one.
    const auto before = loader.rankingData();
    size_t seen = 0;
    loader.Load(101, 0, Unowned([&] {
                    // Inside the callback the records are already there, but the loader counts as
                    // loaded only after the callback returns.
                    EXPECT_FALSE(loader.isLoaded());
                    seen = loader.rankingData()->records.size();
                }));
    EXPECT_TRUE(loader.isLoaded());
    EXPECT_EQ(seen, 100u);
    // The names count from 0, so the hundredth is 99.
    EXPECT_EQ(loader.rankingData()->records.back().accountInfo.name, "99");
    EXPECT_EQ(loader.rankingData()->userRecord.percentFromTop, 10);
    EXPECT_TRUE(before->records.empty());
}

TEST_F(RankingLoaderTest, CountriesAreRankedByCode) {
    MasterDataManager::instance().LoadImmediately();
    CountryRankingLoader loader;
    // An empty callback is allowed; the load fills the data all the same.
    loader.Load(0, {});
    const auto& records = loader.rankingData()->records;
    // Asserted first, because front and back of an empty list are undefined.
    ASSERT_EQ(records.size(), 206u);
    EXPECT_EQ(records.front().zorCodeId, ToInt(ZorCodeAlias::Id::AFG));
    EXPECT_EQ(records.back().ranking, 206);
}

TEST_F(RankingLoaderTest, AnAnswerAfterTheCallerHasReturnedEndsTheLoadAndOneAfterTheLoaderHasGoneReachesNothing) {
    GameObject::Create()->AddComponent<AppSaveData>();
    MasterDataManager::instance().LoadImmediately();
    LateServer server;
    // Lives to the end of the test, so when a callback stays away below, it is the loader's end
    // that stopped it and not the caller's.
    const Trackable caller;
    int finished = 0;

    LateWorldRankingLoader world(server);
    StartLoad(world, caller, finished, 101, int64_t{0});
    LateCountryRankingLoader countries(server);
    StartLoad(countries, caller, finished, int64_t{0});
    // Answers the world's ranking and the countries together; the world's accounts are asked for
    // during this round and wait for the next.
    server.AnswerRound();
    EXPECT_EQ(finished, 1) << "the countries' one answer";
    EXPECT_FALSE(world.isLoaded()) << "its accounts are still asked for";
    server.AnswerRound();
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(world.isLoaded() && countries.isLoaded());
    EXPECT_EQ(world.rankingData()->records.size(), 100u);
    EXPECT_EQ(countries.rankingData()->records.size(), 206u);

    // The screen closes while a request is out, before its first answer or between two.
    for (const int roundsBeforeClosing : {0, 1}) {
        auto closing = std::make_unique<LateWorldRankingLoader>(server);
        StartLoad(*closing, caller, finished, 101, int64_t{0});
        for (int round = 0; round < roundsBeforeClosing; ++round) server.AnswerRound();
        closing.reset();
        server.AnswerRound();
        // A loader that is gone must not ask for the accounts either when its ranking answer comes
        // in.
        EXPECT_TRUE(server.requests.empty());
        EXPECT_EQ(finished, 2) << roundsBeforeClosing;
    }
}

}  // namespace
}  // namespace App::Ranking
