#include "debug/tools/auto_sports_host.h"

#include "app/sports/common/sports_information.h"
#include "engine/core/gzip.h"
#include "tests/app/game_fixture.h"

namespace App {
namespace {

using AutomaticRun = GameTest;

TEST_F(AutomaticRun, BootsARealMatchAndOutlivesAMailThatCannotBeSent) {
    const auto script = std::make_shared<TextAsset>();
    script->text = Gzip(R"(function Update()
        LogSetting(LogMode.All, true)
        SetSportsBoot(SportsId.Athhun, 1, 3, 70, 0, false)
    end)");
    Assets::Provide("Lua/AutoTest/hurdles", script);
    AutoSportsOrganizer& run = AutoSportsOrganizer::instance();
    run.SetupScript(std::make_unique<AutoSportsHost>());
    run.Load("hurdles");
    ASSERT_TRUE(StepUntil([&] { return run.countMax() == 1; }));

    run.CheckSequence();
    WaitFor("SportsSequence");
    const Sports::SportsBootParameter& boot = SportsInformation::bootParameter();
    EXPECT_EQ(std::tuple(boot.sportsId, boot.variationIndex, boot.comAiLevel.at(3)),
              std::tuple(SportsAlias::Id::Athhun, 3, 70));
    EXPECT_EQ(SportsInformation::GetBootCharacterId(0), CharacterAlias::Id::Brugo);
    EXPECT_TRUE(SportsInformation::IsBootStatus(SportsBootStatus::Bit::DebugAutoTestMode));

    run.CheckSequence();
    WaitFor("DebugTitle");
    EXPECT_FALSE(run.enable());
}

}  // namespace
}  // namespace App
