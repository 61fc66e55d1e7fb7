/*
 * Checks the logic behind the ranking list from the week's arithmetic up to the stage list. The
 * week tests call plain functions on fixed dates and need no engine. The others run on the engine
 * fixture, and create the save data or load the master data first where the code under test reads
 * them. Model and stage list are driven through their public calls alone, so what is pinned down
 * is the order of calls and their results: nested loading, wrapping indices and pages kept once
 * built.
 */
#include "app/data/alias/language_code_alias.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/sequence/ranking_list/ranking_list_controller.h"
#include "tests/support/engine_fixture.h"

namespace App::Sequence {
namespace {

using namespace std::chrono;
using Utilities = RankingListUtilities;
using CountryRecord = UI::RankingList::UICountryRankingIconModel::Record;
using Layout = UI::RankingList::UIRankingListLayoutController;

// Takes the date as midnight UTC and adds the hours, so 13 stands for 1 PM in the texts expected
// below.
Fwk::DateTime At(year_month_day date, int hour = 0) {
    return Fwk::DateTime(sys_days(date)) + hours(hour);
}

// 1'000'000'123'456 ms first loses its 456 ms, then the 604'800'000 ms of seven days, which leaves
// 999'395'323'000. Without the cut the result would end in 456.
TEST(RankingWeekTest, AWeekAgoIsTakenFromTheWholeSeconds) {
    EXPECT_EQ(Utilities::GetOneWeekAgoUnixTime(1'000'000'123'456), 999'395'323'000);
    // The server clock counts from the launch, so the week before lies before 1970.
    EXPECT_EQ(Utilities::GetOneWeekAgoUnixTime(5'250), 5'000 - 604'800'000);
}

TEST(RankingWeekTest, MondaysAreFoundStrictlyBeforeAndAfter) {
    // 4 March 2024 is itself a Monday and 10 March the Sunday of the same week. From a Monday both
    // searches move a full seven days, never zero, and the time of day is carried over unchanged.
    const auto monday = At(2024y / 3 / 4, 10), sunday = At(2024y / 3 / 10, 23);
    EXPECT_EQ(Utilities::GetLastMonday(monday), At(2024y / 2 / 26, 10));
    EXPECT_EQ(Utilities::GetNextMonday(monday), At(2024y / 3 / 11, 10));
    EXPECT_EQ(Utilities::GetLastMonday(sunday), At(2024y / 3 / 4, 23));
    EXPECT_EQ(Utilities::GetNextMonday(sunday), At(2024y / 3 / 11, 23));
    // 1 January 1970 was a Thursday; the week of the clock's start runs from 29 December 1969.
    EXPECT_EQ(Utilities::GetLastMonday(At(1970y / 1 / 1)), At(1969y / 12 / 29));
    // Days before 1970 count as negative, where a plain remainder by seven would give a wrong or
    // negative weekday.
    EXPECT_EQ(Utilities::WeekdayOf(At(1969y / 12 / 28, 5)), Utilities::DayOfWeek::Sunday);
}

TEST(RankingWeekTest, CountrySharesAreCutToOneDecimal) {
    // 0.99999 is the telling case: 99.999 percent is cut to 99.9, where rounding would claim a
    // full 100.0. One decimal is written even when it is zero.
    const std::pair<float, const char*> cases[] = {
        {0.1234f, "12.3%"}, {0.0f, "0.0%"}, {0.99999f, "99.9%"}, {1.0f, "100.0%"}};
    for (const auto& [occupancy, text] : cases)
        EXPECT_EQ(CountryRecord(1, 0, "JPN", false, occupancy).occupancyPercentStr, text) << occupancy;
}

using RankingListTest = Testing::EngineTest;

TEST_F(RankingListTest, TheWeekIsWrittenInEachLanguageWithTheZoneOnlyWhereItIsNeeded) {
    // The language is set through the save data, so its component has to exist before the loop.
    GameObject::Create()->AddComponent<AppSaveData>();
    // The hours come out as they were put in, 0 and 13, so the text applies no shift of its own.
    // The zone is added in English and German and left out in Japanese and Korean.
    const Layout::Parameter week{.from = At(1969y / 12 / 29), .to = At(1970y / 1 / 5, 13)};
    const std::pair<LanguageCodeAlias::Id, const char*> cases[] = {
        {LanguageCodeAlias::Id::ENG, "12/29/1969 12:00 AM~1/5/1970 1:00 PM(JST)"},
        {LanguageCodeAlias::Id::DEU, "29.12.1969 00:00~05.01.1970 13:00(JST)"},
        {LanguageCodeAlias::Id::JPN, "1969/12/29 0:00~1970/01/05 13:00"},
        {LanguageCodeAlias::Id::KOR, "1969. 12. 29. 오전 12:00~1970. 1. 5. 오후 1:00"},
    };
    for (const auto& [language, text] : cases) {
        AppSaveDataUtility::SetLanguageId(ToInt(language));
        EXPECT_EQ(Layout::LayerSetting::GetDateText(week), text);
    }
}

// None behaves as a member of the stage group: going from it to the countries is a move, while
// going from the world ranking to it is not.
TEST_F(RankingListTest, LayersChangeGroupOnlyBetweenTheCountriesAndTheStages) {
    RankingListController controller;
    EXPECT_TRUE(controller.IsMovedGroup(LayerKind::None, LayerKind::CountryRanking));
    EXPECT_TRUE(controller.IsMovedGroup(LayerKind::CountryRanking, LayerKind::WorldRanking));
    EXPECT_FALSE(controller.IsMovedGroup(LayerKind::WorldRanking, LayerKind::FriendRanking));
    EXPECT_FALSE(controller.IsMovedGroup(LayerKind::WorldRanking, LayerKind::None));
}

TEST_F(RankingListTest, ANewPlayerStartsOnTheFirstStageAndTheServerClock) {
    GameObject::Create()->AddComponent<AppSaveData>();
    MasterDataManager::instance().LoadImmediately();
    RankingListModel model;
    model.Setup();
    EXPECT_EQ(model.currentStageId, StageAndQuestDataUtility::GetStageAndQuestStartId());
    int begun = 0, finished = 0;
    model.onBegingLoading = Unowned([&] { ++begun; });
    model.onFinishLoading = Unowned([&] { ++finished; });
    // Loading is counted, not switched. Two begins need two ends: the first true fires the begin
    // callback, the second false the finish callback, and in between the model still reports
    // loading.
    model.SetIsLoading(true);
    model.SetIsLoading(true);
    model.SetIsLoading(false);
    EXPECT_TRUE(model.isLoading());
    model.SetIsLoading(false);
    EXPECT_EQ(std::pair(begun, finished), std::pair(1, 1));
}

TEST_F(RankingListTest, TheStageListWrapsRoundTheRankableAreasAndBuildsEachPageOnce) {
    MasterDataManager::instance().LoadImmediately();
    RankingListModel model;
    StageListController stages;
    stages.Setup(model, {});
    // With a single area, stepping back and forth would stay on index 0 and prove nothing about
    // wrapping.
    ASSERT_GT(stages.areaIds().size(), 1u);
    stages.PrevAreaIndex();
    EXPECT_EQ(stages.currentAreaIndex(), std::ssize(stages.areaIds()) - 1);
    stages.NextAreaIndex();
    EXPECT_EQ(stages.currentAreaIndex(), 0);
    const auto* area = stages.GetAreaData(stages.GetCurrentAreaId());
    ASSERT_NE(area, nullptr);
    // The same pointer on the second call shows that the page was kept and not built anew.
    EXPECT_EQ(area, stages.GetAreaData(stages.GetCurrentAreaId()));
    EXPECT_TRUE(std::ranges::is_sorted(area->stageDataList, {}, &StageListController::StageData::sortNumber));
    // An area id that does not exist gives null, so callers have to check before they read the
    // page.
    EXPECT_EQ(stages.GetAreaData(-5), nullptr);
}

}  // namespace
}  // namespace App::Sequence
