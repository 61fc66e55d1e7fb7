/*
 * Feeds faulty content to the build's `cook` and `check_content` programs and to the game, and
 * expects exit code 1 with a message that tells where the mistake is. In the fixture, Write puts
 * sources into a folder that starts empty, Cook turns them into cooked content, and Check cooks
 * first and then checks the addresses under a prefix. The two tests without the fixture link the
 * build's cooked content instead and replace one cooked file. Where a test counts the newlines of
 * the output, a complaint beyond the expected ones fails it too.
 */
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "schema/master_data/quest.pb.h"
#include "tests/support/content_copy.h"
#include "tests/support/program.h"

// Mistakes in content that the game would only meet in play, or not notice at all.
namespace {

namespace Files = Engine::Files;
using testing::AllOf;
using testing::AnyOf;
using testing::HasSubstr;
using Testing::ProgramResult;
using Testing::RunProgram;

/// A small content folder of the test's own, cooked and checked as the build does.
class ContentMistakes : public testing::Test {
protected:
    void Write(const std::string& path, const std::string& text) const {
        Files::Replace(m_Folder.path() / "content" / path, text);
    }
    void Remove(const std::string& path) const { Files::Remove(m_Folder.path() / "content" / path); }

    ProgramResult Cook() const {
        const Files::Path in = m_Folder.path();
        return RunProgram("cook", {in / "content", in / "cooked", "--cache", in / "cache"});
    }

    /// Cooks, and checks the addresses that start with `prefix`.
    ProgramResult Check(const std::string& prefix) const {
        // A failed cook is noted but does not stop the check, so the mistakes tested through here
        // must be ones that the cook lets through.
        const ProgramResult cooked = Cook();
        EXPECT_EQ(cooked.exitCode, 0) << cooked.output;
        return RunProgram("check_content", {"--content", m_Folder.path() / "cooked", prefix});
    }

    // New for each test, but shared by all the cooks within one: the cooked content and the cache
    // of earlier cases are still there when a loop cooks again.
    Files::TempFolder m_Folder;
};

TEST_F(ContentMistakes, ATextThatIsNotUtf8FailsTheCookAtItsLine) {
    // The bad bytes are one that does not occur in UTF-8, a lead byte with no continuation, a
    // surrogate, and a sequence cut off before its third byte. The line told is one more than the
    // newlines before them: two in about.txt make it 3.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"text/eng/startup.tsv", "1\tKelvaro\n2\tMirenza \xff harbour\n", "text/eng/startup.tsv:2: "},
        {"tables/bgm.csv", "id,idAlias\n1,\xc3\x28\n", "tables/bgm.csv:2: "},
        {"options/text_assets/Pages/about.txt", "one\ntwo\nthree \xed\xa0\x80\n",
         "options/text_assets/Pages/about.txt:3: "},
        {"track/sprint.lua", "return {\n  X = { type = 'Text', text = 'cut \xe2\x82' } }", "track/sprint.lua:2: "},
    };
    for (const auto& [path, text, place] : cases) {
        Write(path, text);
        const ProgramResult result = Cook();
        EXPECT_EQ(result.exitCode, 1) << path;
        EXPECT_THAT(result.output, AllOf(HasSubstr(place), HasSubstr("UTF-8"))) << result.output;
        // Left in place, this mistake would fail the cook of the next case too.
        Remove(path);
    }
}

TEST_F(ContentMistakes, ATuningFileNamesOnlyFieldsOfItsClassAndGivesThemValuesThatTheyTake) {
    constexpr char ADDRESS[] = "Parameter/Ath10n/Ath10nParameter";
    constexpr char FILE[] = "track/text_assets/Parameter/Ath10n/Ath10nParameter.json";
    // The cases are a misspelt name, a text where a number belongs, and a mistake inside a list of
    // objects. The second sits in a file that sprint.lua requires, and the message must blame that
    // file and its line, not the one that holds the address.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"track/sprint.lua",
         "return { [\"Parameter/Ath10n/Ath10nParameter\"] = { type = 'Json', value = {\n"
         "  sequence = {\n    TimeScal = 2.3,\n  } } } }",
         "track/sprint.lua:3: Parameter/Ath10n/Ath10nParameter tunes Ath10nParameter: sequence.TimeScal: names no "
         "field"},
        {"track/sprint.lua",
         "return { [\"Parameter/Ath10n/Ath10nParameter\"] = { type = 'Json',\n"
         "  value = require 'track._tuning' } }",
         "track/_tuning.lua:2: Parameter/Ath10n/Ath10nParameter tunes Ath10nParameter: sequence.RaceDistance: "
         "expected a number"},
        {FILE, "{\n  \"player\": {\n    \"character\": [{}, {\"AbilitySped\": 3}]\n  }\n}",
         "Ath10nParameter.json:3: Parameter/Ath10n/Ath10nParameter tunes Ath10nParameter: player.character: "},
    };
    // This stays for the whole test, but the second case is the only one that requires it.
    Write("track/_tuning.lua", "return { sequence = {\n  RaceDistance = 'far' } }");
    for (const auto& [path, text, message] : cases) {
        Write(path, text);
        const ProgramResult result = Check(ADDRESS);
        EXPECT_EQ(result.exitCode, 1) << text;
        EXPECT_THAT(result.output, HasSubstr(message)) << result.output;
        Remove(path);
    }
    // The same address with known fields and numbers passes, which shows that the failures above
    // come from the mistakes.
    Write(FILE, "{\"sequence\": {\"RaceDistance\": 400}, \"cameraRace\": {\"Fovy\": 60}}");
    const ProgramResult result = Check(ADDRESS);
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

TEST_F(ContentMistakes, EveryAddressThatTheCodeAsksForHoldsWhatItWants) {
    // The address exists, but holds the wrong type: Json makes a TextAsset.
    Write("track/lanes.lua", "return { ['Prefabs/PathData/TrackLanePassAth20n'] = { type = 'Json', value = {} } }");
    const ProgramResult wrong = Check("Prefabs/PathData/TrackLanePassAth20n");
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_THAT(wrong.output, HasSubstr("track/lanes.lua: Prefabs/PathData/TrackLanePassAth20n: is a TextAsset, where "
                                        "the code at app/sports/common/track/track_lanes.cpp:"));
    EXPECT_THAT(wrong.output, HasSubstr("wants a Template"));

    // Here the type is right, and it is the root that lacks its component. The file lanes.lua is
    // still wrong, but its address lies outside the prefix.
    Write("stadium.lua", "return { ['Prefabs/Stadium/StadiumRoot_athjan01'] = { type = 'Template', root = {} } }");
    const ProgramResult bare = Check("Prefabs/Stadium/StadiumRoot_athjan01");
    EXPECT_EQ(bare.exitCode, 1);
    EXPECT_THAT(bare.output, AllOf(HasSubstr("stadium.lua: Prefabs/Stadium/StadiumRoot_athjan01: is a Template, where "
                                             "the code at app/sports/common/sports_assets.cpp:"),
                                   HasSubstr("wants a Template with a StadiumRoot on its root")));

    // Nothing was written under this prefix, so the complaint can come only from what the code
    // asks for, and it names a source file in place of a content file.
    const ProgramResult missing = Check("Parameter/Ath40n");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_THAT(missing.output, AllOf(HasSubstr("app/sports/common/sports_assets.cpp:"),
                                      HasSubstr("asks for \"Parameter/Ath40n/Ath40nParameter\" (TextAsset), which "
                                                "no content makes")));
    EXPECT_EQ(std::ranges::count(missing.output, '\n'), 1) << missing.output;
}

TEST_F(ContentMistakes, EveryTextIsInEveryLanguageWithItsPlaceholdersAndItsGlyphs) {
    // One face that has no Hangul draws every language.
    Write(
        "fonts/fonts.lua",
        "return {\n"
        "  ['Fonts/Files/Mplus2-Bold'] = { type = 'InstalledFont', path = "
        "'/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf' },\n"
        "  ['Fonts/Body'] = { type = 'Font', m_Name = 'Body', m_Faces = { { m_File = 'Fonts/Files/Mplus2-Bold' } } },\n"
        "  ['Fonts/TextFontSetting'] = { type = 'TextFontSetting', localizeSettings = { { fontType = "
        "{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } } } },\n"
        "}\n");
    // Each German row goes wrong in its own way: the first drops {0}, the second is empty, and the
    // third has letters that the font lacks. Text 2 does have a German row, so deu is not among
    // the languages without a translation.
    Write("text/eng/a.tsv", "1\tHello, {0}\n2\tGood day\n3\tSeoul\n");
    Write("text/deu/a.tsv", "1\tHallo\n2\t\n3\t\xec\x84\x9c\xec\x9a\xb8\n");
    const ProgramResult result = Check("");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(
        result.output,
        AllOf(HasSubstr("text/eng/a.tsv:2: text 2 has no translation in jpn fra ita spa por zho chi kor rus nld"),
              HasSubstr("text 2: its DEU is empty"),
              HasSubstr("text 1: its placeholders in DEU are not those of the English"),
              HasSubstr("text 3: Body has no glyph for \"\xec\x84\x9c\" (U+C11C) in DEU")));
    EXPECT_THAT(result.output, testing::Not(HasSubstr("in ENG")));
}

TEST_F(ContentMistakes, AStageHoldsTheCranesAndAVenueTheLocatorsThatThePlayTakesOnTrust) {
    // `stage` makes a root with one child, Spot, for the locators to name. Of the three cranes the
    // first has no name, the second no CraneController, and the third is right. The court leaves
    // out m_NetPost02 and m_FloorCollision. The prefabs lie outside the checked prefix and are
    // looked at through the stage that names them.
    Write("stages.lua",
          "local function stage(components) return { type = 'Template', root = { name = 'Stage',\n"
          "  components = components, children = { { name = 'Spot' } } } } end\n"
          "return {\n"
          "  ['Prefabs/Crane'] = { type = 'Template', root = { name = 'Crane',\n"
          "    components = { { type = 'QuestCraneGame::Stage::CraneController' } } } },\n"
          "  ['Prefabs/CraneBody'] = { type = 'Template', root = { name = 'Body' } },\n"
          "  ['Scenes/Stages/Crane'] = stage { { type = 'QuestCraneGame::Stage::StageRoot',\n"
          "    m_TemplateNames = { '', 'Prefabs/CraneBody', 'Prefabs/Crane' } } },\n"
          "  ['Scenes/Stages/Court'] = stage { { type = 'BadsinStadiumRoot', m_judgeGlimbo = 'Spot',\n"
          "    m_judgeSquonk = 'Spot', m_PointArea01 = 'Spot', m_PointArea02 = 'Spot', m_CourtCenter = 'Spot',\n"
          "    m_Start = 'Spot', m_ReceiveArea01 = 'Spot', m_ReceiveArea02 = 'Spot', m_NetPost01 = 'Spot' } },\n"
          "}\n");
    const ProgramResult result = Check("Scenes/Stages/");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(
        result.output,
        AllOf(HasSubstr(
                  "stages.lua: Scenes/Stages/Crane: Stage (StageRoot): the crane of quality 0, \"\", is no template"),
              HasSubstr("the crane \"Prefabs/CraneBody\" has no CraneController on its root"),
              HasSubstr("stages.lua: Scenes/Stages/Court: Stage (BadsinStadiumRoot): its m_NetPost02 is unset"),
              HasSubstr("(BadsinStadiumRoot): its m_FloorCollision is unset")));
    EXPECT_EQ(std::ranges::count(result.output, '\n'), 4) << result.output;
}

TEST_F(ContentMistakes, TheCraneGamesDataHoldsEveryLevelPrizeAndThresholdThatItsPlayTakesOnTrust) {
    // `level` builds a sound rule when `rule` is left out. The comparison with nil keeps an
    // explicit false apart from a missing argument, so level('Pellow', false) gives a level
    // without a rule.
    Write(
        "crane.lua",
        "local NS, DATA = 'QuestCraneGame::DataModels::', 'ScriptableObjects/Sequence/QuestCraneGame/'\n"
        "local function level(prize, rule)\n"
        "  return { m_LayoutData = { type = NS .. 'LayoutData', m_PrizeSettings = { { m_Id = prize } } },\n"
        "    m_RuleData = rule == nil and { type = NS .. 'RuleData', m_PlayableCount = 3, m_SuccessfulCount = 1 }\n"
        "      or rule } end\n"
        "return {\n"
        "  [DATA .. 'PhysicsData/PhysicsData'] = { type = NS .. 'PhysicsData', m_BounceThreshold = -0.25 },\n"
        "  [DATA .. 'PrizeData/PrizeData'] = { type = NS .. 'PrizeData',\n"
        "    m_PrizeSettings = { { m_Mass = 1 }, { m_Mass = 1 }, { m_Mass = 0 }, { m_Mass = 1 }, { m_Mass = 1 } } },\n"
        "  [DATA .. 'ProduceData/ProduceData'] = { type = NS .. 'ProduceData', m_TargetSettings = { {}, {}, {} } },\n"
        "  [DATA .. 'VariationData/VariationData_01'] = { type = NS .. 'VariationData',\n"
        "    m_LevelSettings = { level 'Pellow', level 'Pellow', level('Pellow', false) } },\n"
        "  [DATA .. 'VariationData/VariationData_02'] = { type = NS .. 'VariationData',\n"
        "    m_LevelSettings = { level 'Pellow', level 'Pellow' } },\n"
        "  ['Prefabs/Characters/chr_pellow_prize'] = { type = 'Template', root = { name = 'Pellow' } },\n"
        "}\n");
    const ProgramResult result = Check("ScriptableObjects/Sequence/QuestCraneGame/");
    EXPECT_EQ(result.exitCode, 1);
    constexpr char DATA[] = "crane.lua: ScriptableObjects/Sequence/QuestCraneGame/";
    // Prizes and levels go by their place, counted from 0: the mass of 0 stands third and belongs
    // to prize 2, and five settings leave prize 5 without one. Three target settings leave out
    // prizes 3, 4 and 5. The lines are thus 1 for the physics, 2 for the prizes, 3 for the produce
    // data and 2 for the levels, 8 in all.
    EXPECT_THAT(
        result.output,
        AllOf(HasSubstr(fmt::format("{}PhysicsData/PhysicsData: its m_BounceThreshold is -0.25, where the simulation "
                                    "needs a number of 0 or more",
                                    DATA)),
              HasSubstr(fmt::format("{}PrizeData/PrizeData: prize 2 (Squonk) has a mass of 0", DATA)),
              HasSubstr(fmt::format("{}PrizeData/PrizeData: it has no setting for prize 5 (Glimbo (fake))", DATA)),
              HasSubstr(
                  fmt::format("{}ProduceData/ProduceData: it has no target setting for prize 3 (Squonk (fake))", DATA)),
              HasSubstr(fmt::format("{}VariationData/VariationData_01: its level 2 (Normal) has no rule", DATA)),
              HasSubstr(fmt::format("{}VariationData/VariationData_02: it has no level 2 (Normal): it holds 2 levels",
                                    DATA))));
    // A line for each, and one for each prize that the produce data lacks.
    EXPECT_EQ(std::ranges::count(result.output, '\n'), 8) << result.output;
}

TEST_F(ContentMistakes, ANameLeftEmptyWhereANodeAnAssetOrAHandlerIsNamedIsTold) {
    // Ok, Picture and Court have a name left empty in a field, Sort in a list, and EmptyShaders in
    // a list of the asset itself. The filled m_CloseButton and the empty m_Text must go
    // unmentioned.
    Write(
        "empty.lua",
        "return {\n"
        "  ['Prefabs/Empty'] = { type = 'Template', root = { name = 'Panel', children = {\n"
        "    { name = 'Ok', components = { { type = 'Button', m_OnClick = '' } } },\n"
        "    { name = 'Picture', components = { { type = 'RawImage', m_Texture = '' } } },\n"
        "    { name = 'Court', components = { { type = 'BadsinStadiumRoot', m_Start = '' } } },\n"
        "    { name = 'Sort', components = { { type = 'UIWindowSortFriendListController',\n"
        "      m_SortTypeToggle = { false, '' }, m_CloseButton = 'Ok' } } },\n"
        "    { name = 'Caption', components = { { type = 'Label', m_Text = '' } } } } } },\n"
        "  ['Prefabs/EmptyShaders'] = { type = 'ShaderVariantCollectionList', m_ShaderVariantCollections = { '' } },\n"
        "}\n");
    // The prefix is a plain start of the address, so it takes in Prefabs/EmptyShaders as well.
    const ProgramResult result = Check("Prefabs/Empty");
    EXPECT_EQ(result.exitCode, 1);
    constexpr char NAMES_NOTHING[] = "is \"\", which names nothing";
    EXPECT_THAT(
        result.output,
        AllOf(HasSubstr(fmt::format("empty.lua: Prefabs/Empty: Panel/Ok (Button): its m_OnClick {}", NAMES_NOTHING)),
              HasSubstr(fmt::format("Panel/Picture (RawImage): its m_Texture {}", NAMES_NOTHING)),
              HasSubstr(fmt::format("Panel/Court (BadsinStadiumRoot): its m_Start {}", NAMES_NOTHING)),
              HasSubstr(fmt::format("Panel/Sort (UIWindowSortFriendListController): its m_SortTypeToggle[] {}",
                                    NAMES_NOTHING)),
              HasSubstr(
                  fmt::format("empty.lua: Prefabs/EmptyShaders: its m_ShaderVariantCollections[] {}", NAMES_NOTHING))));
    // A text may be empty, and false stands for none.
    EXPECT_THAT(result.output,
                testing::Not(AnyOf(HasSubstr("m_Text "),
                                   HasSubstr("Sort (UIWindowSortFriendListController): its m_CloseButton"))));
}

TEST(TheQuizzes, AskOfNoOneWhomTheStoryHasNotShownOnTheWayToEach) {
    const Files::TempFolder folder;
    const Files::Path content = folder.path() / "content";
    Testing::LinkContent(content);
    masterData::quiz table;
    ASSERT_TRUE(table.ParseFromString(Files::Read(content / "MasterData/quiz.pbf").bytes));
    // A wrong answer of a question of the quiz at 4-12, shown at every level, names Pimbo, who speaks only later; the
    // first quiz asks nothing of that group.
    constexpr int LATER_QUESTION = 5001, PIMBO = 903111;
    auto& rows = *table.mutable_records();
    const auto question = std::ranges::find(rows, LATER_QUESTION, &masterData::quizRecord::id);
    // Without this row the next line would write through the end iterator.
    ASSERT_NE(question, rows.end());
    question->set_answertextid2(PIMBO);
    // The new length and checksum are recorded, so the complaint is about the answer and not about
    // a file that differs from its catalog.
    Testing::ReplaceCookedFile(content, "MasterData/quiz.pbf", table.SerializeAsString(), true);

    // With no prefix the whole content is checked, and as the lines are counted below, a complaint
    // about the rest of the build's content would fail this test too.
    const ProgramResult result = RunProgram("check_content", {"--content", content});
    EXPECT_EQ(result.exitCode, 1);
    // The question is shown at all three levels, and the checker tells the mistake for each, under
    // the row of the source table although the change was made in the cooked file.
    for (int level = 0; level < 3; ++level) {
        EXPECT_THAT(result.output, HasSubstr(fmt::format(
                                       "content/tables/quiz.csv: row 5001, asked at level {} of the quiz at slot 412, "
                                       "names Pimbo, whom the story has not shown by then",
                                       level)));
    }
    EXPECT_EQ(std::ranges::count(result.output, '\n'), 3) << result.output;
}

TEST(TheGame, SaysWhatIsWrongAndEndsWhenItsDataDoesNotLoad) {
    const Files::TempFolder folder;
    Testing::LinkContent(folder.path() / "content");
    // Whole as the catalog has it, the file is still no table.
    Testing::ReplaceCookedFile(folder.path() / "content", "MasterData/text.pbf", "no table at all, but for these words",
                               true);
    // The game runs without a screen: the display variables are unset and SDL draws offscreen. The
    // temporary folder is the user folder too, so the run keeps off the saves of whoever runs the
    // test.
    const ProgramResult result =
        RunProgram("kelvaro", {"--content", folder.path() / "content", "--user-dir", folder.path()},
                   {"-uDISPLAY", "-uWAYLAND_DISPLAY", "SDL_VIDEODRIVER=offscreen"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.output, HasSubstr("kelvaro: the game's data does not load: MasterData/text.pbf"));
}

}  // namespace
