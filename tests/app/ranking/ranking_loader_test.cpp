#include "app/ranking/ranking_loader.h"

#include "app/data/alias/zor_code_alias.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "tests/support/engine_fixture.h"

namespace App::Ranking {
namespace {

using RankingLoaderTest = Testing::EngineTest;

TEST_F(RankingLoaderTest, PlayersAreAHundredPlaceholdersThatAreReadyInTheCallback) {
    GameObject::Create()->AddComponent<AppSaveData>();
    WorldRankingLoader loader;
    const auto before = loader.rankingData();
    size_t seen = 0;
    loader.Load(101, 0, Unowned([&] {
                    EXPECT_FALSE(loader.isLoaded());
                    seen = loader.rankingData()->records.size();
                }));
    EXPECT_TRUE(loader.isLoaded());
    EXPECT_EQ(seen, 100u);
    EXPECT_EQ(loader.rankingData()->records.back().accountInfo.name, "99");
    EXPECT_EQ(loader.rankingData()->userRecord.percentFromTop, 10);
    EXPECT_TRUE(before->records.empty());
}

TEST_F(RankingLoaderTest, CountriesAreRankedByCode) {
    MasterDataManager::instance().LoadImmediately();
    CountryRankingLoader loader;
    loader.Load(0, {});
    const auto& records = loader.rankingData()->records;
    ASSERT_EQ(records.size(), 206u);
    EXPECT_EQ(records.front().zorCodeId, ToInt(ZorCodeAlias::Id::AFG));
    EXPECT_EQ(records.back().ranking, 206);
}

}  // namespace
}  // namespace App::Ranking
