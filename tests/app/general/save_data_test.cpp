/*
 * Takes the save records through starts, changes and failing or missing files, with only the save
 * service and the master data present. Launch stands for a restart: it builds the service anew
 * from the files, so a value read after a second Launch is one that reached the disk. Changes
 * gather during a tick and are written at its end, and FlushToDisk sees them through to the files.
 * Tests that inject a failure or count writes flush first, so that only the writes they are about
 * are affected.
 */
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/general/alias_organizer.h"
#include "framework/save_data/save_data_file.h"
#include "schema/master_data/account.pb.h"
#include "tests/support/engine_fixture.h"

namespace App {
namespace {

namespace Save = AppSaveDataUtility;
namespace Stages = StageAndQuestDataUtility;

class SaveDataTest : public Testing::EngineTest {
protected:
    void SetUp() override { Launch(); }

    /// What start-up does, on whatever files there are. The tick of what came before ends first.
    void Launch() {
        // The reference is empty on the first launch, so there is no tick to end. Later the step
        // must come before the destruction, or what the last tick saved would not be written.
        if (m_Services) Step();
        DestroyImmediate(m_Services);
        m_Services = GameObject::Create();
        m_Services->AddComponent<AppSaveData>();
        m_Services->StartTask(AppSaveData::LoadAll());
        MasterDataManager::instance().LoadImmediately();
        AppSaveData::SetupByMasterData();
        Step();
    }
    // Gives a record's file as plain JSON values, so that a test can delete it or store shapes
    // that the typed record would not produce.
    static Fwk::SaveDataFileOf<Value> FileOf(std::string_view key) { return {AppSaveData::DIR_NAME, key}; }
    static int start() { return Stages::GetStageAndQuestStartId(); }
    // The first of the stages that clearing the starting one releases.
    static int second() { return Stages::GetReleaseStageAndQuestId(start(), 0); }
    // Sets the rank and the clear, then saves the home record. The write itself waits for the end
    // of the tick or of an enclosing batch.
    static void WinFirstStage() {
        Save::SetStageAndQuestRank(start(), SaveRecords::RANK_GOLD);
        Save::StageClear(start());
        Save::SaveHome();
    }

private:
    Ref<GameObject> m_Services;
};

TEST_F(SaveDataTest, FirstStartStandsOnTheFirstStageAndGrantsOnce) {
    const int granted = Save::GetToken();
    // SetUp has already made the first start; this second one must add nothing to the token.
    Launch();
    EXPECT_EQ(Save::GetToken(), granted);
    EXPECT_EQ(Save::GetNowStageAndQuestId(), start());
    EXPECT_EQ(Save::GetTouchNaviStageAndQuestId(0), start());
    EXPECT_TRUE(Save::IsStageAndQuestOpen(start()));
    EXPECT_FALSE(Save::IsStageAndQuestClear(start()));
    EXPECT_FALSE(Save::IsStageAndQuestOpen(second()));
    EXPECT_EQ(Save::GetAccountGrade(), 2);
    EXPECT_FALSE(AppSaveData::isLoadCrash() || AppSaveData::isLoadLost());
}

TEST_F(SaveDataTest, ClearReleasesTheNextStageAndPointsAtIt) {
    EXPECT_EQ(Save::GetPlayableCharacterIds(start()).size(), 1u);
    WinFirstStage();
    Launch();
    EXPECT_TRUE(Save::IsStageAndQuestOpen(second()));
    EXPECT_EQ(Save::GetTouchNaviStageAndQuestId(0), second());
    EXPECT_EQ(Save::GetClearEventStageAndQuestId(), start());
    // Clearing the first stage brings the choice for that same stage from one character to four.
    EXPECT_EQ(Save::GetPlayableCharacterIds(start()).size(), 4u);
}

TEST_F(SaveDataTest, LosingTheAppRecordKeepsProgressAndGrantsNothing) {
    WinFirstStage();
    Save::SetToken(42);
    // The deletion acts at once, while the win and the 42 are written by the step that opens
    // Launch. The App record is thus missing at the next start and the others are up to date.
    FileOf("App").Delete();
    Launch();
    EXPECT_TRUE(Save::IsStageAndQuestClear(start()));
    EXPECT_EQ(Save::GetToken(), 42);
    EXPECT_TRUE(Save::IsStartupSequenceEnd());
    // The chosen tune went with the App record, so this is the default that a new record starts
    // with.
    EXPECT_EQ(Save::GetSelectedBgmId(SportsAlias::Id::Athhun), 1190);
}

TEST_F(SaveDataTest, LosingTheHomeRecordOpensTheFirstStageAgain) {
    Save::SetToken(42);
    FileOf("Home").Delete();
    Launch();
    EXPECT_EQ(Save::GetNowStageAndQuestId(), start());
    EXPECT_TRUE(Save::IsStageAndQuestOpen(start()));
    EXPECT_EQ(Save::GetToken(), 42);
}

TEST_F(SaveDataTest, ShortStoredArraysArePaddedWithTheirDefaults) {
    auto file = FileOf("Home");
    // The arrays end before the first stage's entry. The stored fail count of 1 belongs to index
    // 0, so reading 0 for the first stage shows that padding was used and the stored value was not
    // spread.
    file.record = Value::ParseJson(R"({"rank": [0], "record": [], "failCount": [1]})");
    file.Save();
    Launch();
    EXPECT_EQ(Save::GetStageAndQuestRank(start()), SaveRecords::RANK_NONE);
    EXPECT_EQ(Save::GetRecord(start()), SaveRecords::RECORD_NONE);
    EXPECT_EQ(Save::GetFailCount(start()), 0);
}

TEST_F(SaveDataTest, ClearingEverythingEndsTheCampaignAndEarnsItsTitles) {
    // Counts the newly earned titles whose master data record has the given condition type.
    const auto earned = [](AliasOrganizer::ConditionsType kind) {
        return std::ranges::count(Save::GetNewAliasIds(), ToInt(kind), [](int id) {
            return MasterDataManager::instance().alias().GetRecord(id).conditionstype();
        });
    };
    using enum AliasOrganizer::ConditionsType;
    WinFirstStage();
    AliasOrganizer::instance().CheckResult();
    EXPECT_EQ(earned(StageClear) + earned(AreaClear) + earned(GoldMedalRate) + earned(SpAction), 0);
    EXPECT_GT(Save::GetNextGoldMedalCount(), 0);

    Save::DebugStageAndQuestClearAll();
    AliasOrganizer::instance().CheckResult();
    EXPECT_EQ(Save::GetGoldMedalRate(), 100);
    // With the campaign over there is no stage left to point at, which is given as 0.
    EXPECT_EQ(Save::GetTouchNaviStageAndQuestId(0), 0);
    for (const auto kind : {StageClear, AreaClear, GoldMedalRate, SportsAth10n, SportsKarinn, SpAction}) {
        // Compares with the number of titles of that type in the table, so titles added to the
        // data are covered without a change here.
        EXPECT_EQ(earned(kind), std::ranges::count(MasterDataManager::instance().alias().records(), ToInt(kind),
                                                   &masterData::aliasRecord::conditionstype))
            << EnumName(kind);
    }
}

TEST_F(SaveDataTest, AmountsStopAtTheirLimits) {
    // If a token is already held, a plain int sum would overflow; the amount must stop at the
    // limit instead of wrapping round.
    Save::AddToken(std::numeric_limits<int>::max());
    EXPECT_EQ(Save::GetToken(), 999'999'999);
    Save::AddMaterialCount(6, -1);
    EXPECT_EQ(Save::GetMaterialCount(6), 0);
}

TEST_F(SaveDataTest, FailedSavingIsAnnouncedOnce) {
    int announced = 0;
    const Trackable listener;
    AppSaveData::onSaveFailed() += Bind(&listener, [&](Fwk::SaveFailure) { ++announced; });
    AppSaveData::FlushToDisk();
    Files::InjectFailure([](Files::Step step, const Files::Path&) { return step == Files::Step::Write; });
    // Both ticks save and fail, yet the listener must hear of it once only.
    for (int tick = 0; tick < 2; ++tick) {
        Save::AddToken(1);
        Step();
        AppSaveData::FlushToDisk();
    }
    Files::InjectFailure({});
    // A failure on the writer's side reaches the game in a later tick, so a count taken without
    // these steps could be too early.
    Step(2);
    EXPECT_EQ(announced, 1);
}

TEST_F(SaveDataTest, AUnitWhoseSaveFailedIsSavedWholeBeforeAnyOfItsRecordsAlone) {
    const int before = Save::GetToken();
    const std::string home = FileOf(SaveRecords::Home::KEY).filepath();
    AppSaveData::FlushToDisk();
    // Any step on the home file fails, while the token's file can still be written.
    Files::InjectFailure([&](Files::Step, const Files::Path& path) { return path == home; });
    {
        // Changes made while the batch lives form one unit, which is closed at the end of the
        // scope: the token's 10 and the win belong together.
        const AppSaveData::Batch together;
        Save::AddToken(10);
        WinFirstStage();
    }
    AppSaveData::FlushToDisk();
    Files::InjectFailure({});
    // A save of the token alone. It must take the failed unit's home record with it, or a restart
    // would find the 15 without the win.
    Save::AddToken(5);
    Launch();
    EXPECT_EQ(Save::GetToken(), before + 15);
    EXPECT_TRUE(Save::IsStageAndQuestClear(start()));
}

TEST_F(SaveDataTest, AUnitOnItsWayIsWrittenWithEverySaveOfItsRecordsThatFollows) {
    const int before = Save::GetToken();
    const std::string home = FileOf(SaveRecords::Home::KEY).filepath();
    AppSaveData::FlushToDisk();
    // The unit's first write of the home record fails; the game learns of it only in a later tick.
    std::atomic<int> homeWrites = 0;
    // Only the first creation of the home file fails: the counter is 0 then and above 0
    // afterwards. The order of the conditions keeps other files and steps from counting, and the
    // counter is atomic because writes run on the writer's thread.
    Files::InjectFailure([&](Files::Step step, const Files::Path& path) {
        return path == home && step == Files::Step::Create && !homeWrites++;
    });
    {
        const AppSaveData::Batch together;
        Save::AddToken(10);
        WinFirstStage();
    }
    {
        // This unit changes the token and the tune but not the home record, so the win can only
        // arrive if the earlier unit's records are written along with it.
        const AppSaveData::Batch alone;
        Save::AddToken(5);
        Save::SetSelectedBgmId(SportsAlias::Id::Athhun, 1191);
    }
    AppSaveData::FlushToDisk();
    Files::InjectFailure({});
    // A kill now: what the next start finds.
    Launch();
    EXPECT_EQ(Save::GetToken(), before + 15);
    EXPECT_TRUE(Save::IsStageAndQuestClear(start())) << "the later unit carried the earlier one's home record";
}

TEST_F(SaveDataTest, ATickWritesWhatItSavedOnceAtItsEnd) {
    std::map<std::string, int> writes;
    AppSaveData::FlushToDisk();
    // The hook is used to count and never to fail, as it returns false. A file is counted when it
    // is renamed into place.
    Files::InjectFailure([&writes](Files::Step step, const Files::Path& path) {
        if (step == Files::Step::Rename) ++writes[path.filename()];
        return false;
    });
    const int granted = Save::GetToken();
    for (int i = 0; i < 3; ++i) Save::AddToken(1);
    EXPECT_TRUE(writes.empty());
    Step();
    AppSaveData::FlushToDisk();
    Files::InjectFailure({});
    EXPECT_THAT(writes, testing::SizeIs(2)) << "the primary and the backup";
    // Three additions in one tick must still give a single write of each file.
    for (const auto& [file, count] : writes) EXPECT_EQ(count, 1) << file;
    Launch();
    EXPECT_EQ(Save::GetToken(), granted + 3);
}

}  // namespace
}  // namespace App
