/*
 * Tests the master data from the shipped files, through a cached set that may be newer or damaged,
 * to the queries built on the tables. The fixture makes the save component first; Load then runs
 * LoadAll and DataSetup to their end. A test that needs other rows replaces a shipped table with
 * Ship, or writes a cache file with MasterDataFile::Save, before it loads. The campaign tests
 * share a few small tables, so their expected numbers can be worked out from the records in their
 * fixture.
 */
#include <google/protobuf/text_format.h>

#include "app/data/alias/se_alias.h"
#include "app/data/character_data_utility.h"
#include "app/data/data_utility.h"
#include "app/data/master_data_file.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/data/stage_work.h"
#include "app/data/text.h"
#include "app/ranking/ranking_loader.h"
#include "schema/master_data/protoDefineFile.pb.h"
#include "tests/support/engine_fixture.h"

namespace App {
namespace {

using Data::VersionCheck;
using testing::ElementsAre;
using testing::HasSubstr;
namespace MasterDataFile = Data::MasterDataFile;

constexpr int TEXT_GERMANY = 904159;

// Turns records in protobuf text format into the table's binary form. Rows that do not parse fail
// the running test, but the function still returns.
template <class Table>
std::string TableBytes(const std::string& rows) {
    Table table;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(rows, &table));
    return table.SerializeAsString();
}

// Puts bytes at the address of a shipped table. It has to be called before the load that should
// read them.
void Ship(const std::string& fileName, std::string bytes) {
    const auto asset = std::make_shared<TextAsset>();
    asset->text = std::move(bytes);
    Assets::Provide("MasterData/" + fileName, asset);
}

class MasterDataTest : public Testing::EngineTest, public Trackable {
protected:
    // The local master data version is kept in the save, so the save component must exist before
    // anything is loaded.
    MasterDataTest() { GameObject::Create()->AddComponent<AppSaveData>(); }

    void Run(Task task) {
        const TaskHandle handle = StartTask(std::move(task));
        // A task that does not end fails here. The assertion leaves only Run, so the test body
        // still goes on.
        ASSERT_TRUE(StepUntil([&] { return !handle.running(); }));
    }

    void Load() {
        Run(m_Master.LoadAll());
        Run(m_Master.DataSetup());
    }

    MasterDataManager& m_Master = MasterDataManager::instance();
};

TEST(VersionCheckTest, ComparesNumbersAndTakesWhatIsMalformedForZero) {
    // Non-digits are dropped within a part, so "2a3" becomes 23, an empty part stays empty, and
    // parts after the third are ignored. With fewer than three parts, or a part too large for 32
    // bits, the whole version counts as zero.
    const std::pair<const char*, VersionCheck> cases[] = {{"32.2.22-development", {"32", "2", "22"}},
                                                          {"1.2a3..9", {"1", "23", ""}},
                                                          {"", {}},
                                                          {"33", {}},
                                                          {"32.2", {}},
                                                          {"99.99999999999.1", {}}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(VersionCheck(text), expected) << text;
    // Compared as text, "10" would sort before "2"; as numbers, 10 is the newer.
    EXPECT_GT(VersionCheck("32.10.0"), VersionCheck("32.2.22"));
}

TEST_F(MasterDataTest, ANewSaveLoadsTheShippedSetAndRecordsItsVersion) {
    std::vector<float> progress;
    m_Master.onProgressDownload = Bind(this, [&](float share) { progress.push_back(share); });
    Load();

    // This is an assertion because back() on an empty vector would be undefined.
    ASSERT_EQ(progress.size(), 41u);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(AppSaveDataUtility::GetMasterDataVersionLocal(), MasterDataManager::LocalVersion);
    // The alias and the id must lead to the same record.
    EXPECT_EQ(m_Master.character()[CharacterAlias::Corvy], m_Master.character()[2]);
    EXPECT_EQ(m_Master.soundSE().GetRecord(SeAlias::Id::SE_SYSTEM_OK).id(), 12002);
    EXPECT_EQ(m_Master.zorCode().GetRecord("GER").isocode(), "DE");
    // The two lookups differ on a missing id: the index operator gives null, while GetRecord
    // throws.
    EXPECT_EQ(m_Master.stage()[-1], nullptr);
    EXPECT_THROW(m_Master.stage().GetRecord(-1), std::out_of_range);
    EXPECT_EQ(m_Master.stage().GetRecord(StageAndQuestDataUtility::GetStageAndQuestStartId()).sportsid(),
              ToInt(SportsAlias::Id::Athhun));
    EXPECT_EQ(CharacterDataUtility::GetPrefixName(CharacterAlias::Id::Korrin), "krn");
}

TEST_F(MasterDataTest, TextsComeInTheSavedLanguage) {
    Load();
    EXPECT_EQ(GetText(TEXT_GERMANY), "ドイツ");
    EXPECT_EQ(m_Master.text().GetText(TEXT_GERMANY, LanguageCodeAlias::Id::FRA), "Allemagne");
    // An unknown text id gives a visible placeholder, not an empty string or an exception.
    EXPECT_EQ(GetText(-5), "▽▽▽▽▽");

    AppSaveDataUtility::SetLanguageId(ToInt(LanguageCodeAlias::Id::DEU));
    Run(m_Master.SetupText());
    EXPECT_EQ(GetText(TEXT_GERMANY), "Deutschland");
    // French could be read after the full load, but SetupText for German leaves it empty, so a
    // caller cannot count on a second language after a switch.
    EXPECT_EQ(m_Master.text().GetText(TEXT_GERMANY, LanguageCodeAlias::Id::FRA), "");
}

// Here the files are written whole by Save and only their content is bad, so the fallback to the
// shipped data is made table by table and the cached version stays.
TEST_F(MasterDataTest, ANewerCacheIsUsedWhereItsFilesAreSound) {
    AppSaveDataUtility::SetMasterDataVersionLocal("32.10.0");
    MasterDataFile::Save("accountgrade.pbf",
                         TableBytes<masterData::accountGrade>("records { id: 9 } records { id: 7 }"));
    // In protobuf's wire format this announces a field of 127 bytes with nothing behind it, so the
    // table cannot be parsed.
    MasterDataFile::Save("text.pbf", "\x0A\x7F");
    // This one parses, but two records share an id, so it is refused as well and the six shipped
    // records are used.
    MasterDataFile::Save("material.pbf", TableBytes<masterData::material>("records { id: 1 } records { id: 1 }"));
    EXPECT_TRUE(std::filesystem::exists(userFolder() / "1382104216/995787503"));
    Load();

    // The records keep the order of the file: 9 was written first and 7 last, so the last is 7.
    EXPECT_EQ(m_Master.accountGrade().records().back().id(), 7);
    EXPECT_TRUE(m_Master.text().Contains(TEXT_GERMANY));
    EXPECT_EQ(m_Master.material().count(), 6);
    // No cache file was written for this table, so it comes from the shipped set even though the
    // cache is newer.
    EXPECT_EQ(m_Master.zorCode().count(), 206);
    EXPECT_EQ(AppSaveDataUtility::GetMasterDataVersionLocal(), "32.10.0");

    m_Master.CacheClearAll();
    Load();
    // Id 9 was only in the cached file, so its absence shows that the second load read the shipped
    // table.
    EXPECT_FALSE(m_Master.accountGrade().Contains(9));
}

// Unlike a table with bad content, a file whose bytes were changed after saving costs the whole
// cache: the folder goes and the version falls back to the shipped one.
TEST_F(MasterDataTest, ADamagedDownloadClearsTheCacheAndTheShippedSetIsRead) {
    using Damage = std::string (*)(std::string bytes);
    // A saved file ends in four bytes of checksum, which the last entry cuts off. The second flips
    // a single bit and the fourth overwrites everything, both without changing the length, so a
    // size check alone would miss them.
    const Damage damages[] = {
        [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); },
        [](std::string bytes) { return bytes.replace(3, 1, 1, char(bytes[3] ^ 0x10)); },
        [](std::string) { return std::string(); },
        [](std::string bytes) { return std::string(bytes.size(), '\x5A'); },
        // The bare table, as a build that kept no checksum wrote it.
        [](std::string bytes) { return bytes.substr(0, bytes.size() - 4); },
    };
    for (const Damage damage : damages) {
        SCOPED_TRACE(&damage - damages);
        // The load of the round before removed the folder and reset the version, so each round has
        // to set up both again.
        AppSaveDataUtility::SetMasterDataVersionLocal("32.10.0");
        // This file stays sound. It holds one record and the shipped table six, so the count below
        // tells which of them was read.
        MasterDataFile::Save("material.pbf", TableBytes<masterData::material>("records { id: 1 }"));
        MasterDataFile::Save("accountgrade.pbf", TableBytes<masterData::accountGrade>("records { id: 9 }"));
        const std::filesystem::path file = MasterDataFile::filepath("accountgrade.pbf");
        // The damage is written straight to the file, because going through Save would give the
        // damaged bytes a matching checksum.
        Files::Replace(file, damage(Files::Read(file).bytes));
        Load();
        EXPECT_FALSE(m_Master.accountGrade().Contains(9));
        EXPECT_EQ(m_Master.material().count(), 6) << "no table of the damaged set is kept";
        EXPECT_FALSE(std::filesystem::exists(MasterDataFile::directoryPath()));
        EXPECT_EQ(AppSaveDataUtility::GetMasterDataVersionLocal(), MasterDataManager::LocalVersion);
    }
}

TEST_F(MasterDataTest, ADamagedShippedFileStopsTheLoadWithItsName) {
    Ship("quiz.pbf", "\x0A\x7F");
    Load();
    // Exactly one fault is expected, and it has to name the file.
    EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("MasterData/quiz.pbf")));
}

TEST_F(MasterDataTest, ALooseTableCanBeIndexedByIdOrAlias) {
    masterData::area table;
    table.ParseFromString(Data::DataUtility::ReadShippedFile("MasterData/area.pbf"));
    // The same table is indexed twice, by number and by alias, and both keys must reach one
    // record.
    EXPECT_EQ(Data::DataUtility::PbfToDictionary<int>(table).at(10),
              Data::DataUtility::PbfToDictionary<std::string>(table).at("Exception"));
}

TEST_F(MasterDataTest, SportsAnswerBySlot) {
    using namespace SportsDataUtility;
    using enum SportsAlias::Id;
    // The table has a single record, with character slot 3 left empty between filled ones.
    Ship("sports.pbf", TableBytes<masterData::sports>(R"(records { id: 4 characterId1: 1 characterId2: 2 characterId4: 4
        characterId5: 15 recordTypeId: 1 exRecordTypeId: 3 })"));
    m_Master.LoadImmediately();

    EXPECT_EQ(GetSportsIdName(Ath10n), "ath10n");
    // A value without a name comes back as its number.
    EXPECT_EQ(GetSportsIdName_PascalCase(static_cast<SportsAlias::Id>(77)), "77");
    EXPECT_EQ(GetSportsHomeTextName(Shotkn, true), GetText(70320));
    EXPECT_EQ(GetSportsBossCharacterId(Athhun), CharacterAlias::Id::Harlo);
    EXPECT_EQ(GetSportsPlayerCharacterIdFromIndex(Athhun, 6), CharacterAlias::Id::Tavrin);
    EXPECT_EQ(GetSportsPlayerCharacterIndexFromId(Athhun, CharacterAlias::Id::Lisse), 3);
    EXPECT_EQ(GetSportsPlayerCharacterIndexFromId(Athhun, CharacterAlias::Id::Mordax), 0);
    // Four slots are filled, but the expected maximum is 2, the number of filled slots before the
    // gap at slot 3.
    EXPECT_EQ(GetSelectCharacterMax(Athhun), 2);
    EXPECT_EQ(GetSelectCharacterMax(None), 0);
    // The flag chooses between recordTypeId, 1 here, and exRecordTypeId, 3 here, and the two sort
    // in opposite directions.
    EXPECT_TRUE(IsSportsRecordSortTypeAscending(Athhun, false));
    EXPECT_FALSE(IsSportsRecordSortTypeAscending(Athhun, true));
}

/// A campaign with one slot of each kind.
class CampaignQueryTest : public MasterDataTest {
protected:
    CampaignQueryTest() {
        // Slot 1 is a quest, as isStage is not set, and slots 2 to 5 are stages. Slot 4 is an area
        // boss. Slot 5 lies in area 10, which the queries leave out.
        Ship("stageAndQuest.pbf", TableBytes<masterData::stageAndQuest>(R"(
            records { id: 1 progressNumber: -5 areaId: 1 areaNumber: 3 releaseId1: 2 releaseId6: 3 }
            records { id: 2 progressNumber: 1 isStage: 1 areaId: 1 areaNumber: 1 }
            records { id: 3 progressNumber: 1000 isStage: 1 areaId: 1 areaNumber: 2 }
            records { id: 4 progressNumber: 9 isStage: 1 areaId: 7 areaNumber: 1 isAreaBoss: 1 }
            records { id: 5 progressNumber: 9 isStage: 1 areaId: 10 areaNumber: 1 })"));
        Ship("stage.pbf", TableBytes<masterData::stage>(R"(
            records { id: 2 type: 2 rule: 2 sportsId: 4 comType: 1 comTypeNum1: 12345 }
            records { id: 3 type: 3 sportsId: 16 comTypeNum2: 70 }
            records { id: 4 type: 4 sportsId: 1 isBoss: 1 }
            records { id: 5 type: 4 sportsId: 1 })"));
        Ship("dailyChallenge.pbf", TableBytes<masterData::dailyChallenge>("records { id: 1 stageId: 33 }"));
        Ship("consecutiveBattle.pbf", TableBytes<masterData::consecutiveBattle>(R"(
            records { id: 1 groupId: 2 orderId: 2 stageId: 5 }
            records { id: 2 groupId: 2 orderId: 1 stageId: 4 stageNameTextId: 70320 })"));
        m_Master.LoadImmediately();
    }
};

TEST_F(CampaignQueryTest, FindsAndCountsSlots) {
    using namespace StageAndQuestDataUtility;
    // Slot 1 has the lower progress number, -5, but the start is slot 2, the stage with number 1.
    EXPECT_EQ(GetStartupStageAndQuestId(), 2);
    EXPECT_EQ(ConvertStageAndQuestId(3, 1), 1);
    // The first argument selects how the id is read: 2 goes through daily challenge 1 to its stage
    // 33, while the unknown 9 gives -1.
    EXPECT_EQ(ConvertStageAndQuestId(2, 1), 33);
    EXPECT_EQ(ConvertStageAndQuestId(9, 1), -1);
    // Of the five slots, the one in area 10 is not counted, which leaves 4; without the quest it
    // is 3.
    EXPECT_EQ(GetStageAndQuestCount(false), 4);
    EXPECT_EQ(GetStageAndQuestCount(true), 3);
    EXPECT_EQ(GetAreaStageAndQuestCount(1, true), 2);
    EXPECT_EQ(GetAreaStageAndQuestCount(10, false), 0);
    EXPECT_TRUE(IsWrongStageAndQuestId(5));
    // An id that has no slot is not reported as wrong, so this is no test for existence.
    EXPECT_FALSE(IsWrongStageAndQuestId(99));
    // The index starts at zero, so 5 reads releaseId6. An index of -1 gives releaseId1.
    EXPECT_EQ(GetReleaseStageAndQuestId(1, 5), 3);
    EXPECT_EQ(GetReleaseStageAndQuestId(1, -1), 2);
    EXPECT_THAT(StageWork::GetStageIdAll(), ElementsAre(2, 3, 4));
    EXPECT_EQ(Ranking::CountryRankingLoader::CalculateStageCount(), 4);
    EXPECT_EQ(Ranking::CountryRankingLoader::CalculateTotalStagePoint(), 3);
}

TEST_F(CampaignQueryTest, DescribesMatches) {
    using namespace StageAndQuestDataUtility;
    EXPECT_TRUE(IsLastBoss(4));
    // Slot 1 has no row in the stage table; the answer is false and not an exception.
    EXPECT_FALSE(IsBoss(1));
    EXPECT_TRUE(IsVsMode(3));
    // Medal 1 is shown as 3 on the boss stage 4, but stays 1 on stage 2.
    EXPECT_EQ(ConvertDispMedalId(4, 1), 3);
    EXPECT_EQ(ConvertDispMedalId(2, 1), 1);
    // With comType 1 the number is stored in thousandths: 12345 is read as 12.345.
    EXPECT_FLOAT_EQ(GetComValue(2, 0), 12.345f);
    // Index 7 is out of range and falls back to the first number; the flag asks for it undivided.
    EXPECT_EQ(GetComValue(2, 7, true), 12345);
    // Stage 3 sets no comType, so its second number comes back as it is stored.
    EXPECT_EQ(GetComValue(3, 1), 70);
    EXPECT_TRUE(StageWork::Create(2)->extra);
    EXPECT_FALSE(StageWork::Create(1));

    // Stage 5 belongs to group 2, whose start is found by orderId and not by row order: the second
    // row has order 1 and names stage 4.
    EXPECT_EQ(GetConsecutiveBattleStartStageId(GetConsecutiveBattleGroupId(5)), 4);
    EXPECT_EQ(GetConsecutiveBattleStageNameText(2), GetText(70320));
    EXPECT_EQ(GetConsecutiveBattleStageNameText(3), "---");
    // Stage 4 opens the group and keeps its introduction; stage 5 follows it and skips.
    EXPECT_FALSE(IsConsecutiveBattle_BossIntroductionSkip(4));
    EXPECT_TRUE(IsConsecutiveBattle_BossIntroductionSkip(5));
}

}  // namespace
}  // namespace App
