#include "debug/tools/auto_sports_host.h"

#include "app/sports/common/sports_information.h"
#include "app/sports/global/sports_debug_menu.h"
#include "engine/core/gzip.h"
#include "engine/platform/files.h"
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

TEST_F(AutomaticRun, APlayStillRunningAfterFiveMinutesIsEndedAndLogged) {
    const auto script = std::make_shared<TextAsset>();
    script->text = Gzip(R"( function Update()
        LogSetting(LogMode.Game, true)
        SetSportsBoot(SportsId.Badsin, 0, 0, 50, 0, false)
     end)");
    Assets::Provide("Lua/AutoTest/badminton", script);
    AutoSportsOrganizer& run = AutoSportsOrganizer::instance();
    run.SetupScript(std::make_unique<AutoSportsHost>());
    run.Load("badminton");
    ASSERT_TRUE(StepUntil([&] { return run.countMax() == 1; }));
    run.CheckSequence();
    // No one serves for the user, so the match cannot end.
    Sports::SportsDebugMenu::SetComAll(false);
    ASSERT_TRUE(StepUntil([] { return sequences().sequenceName() == "DebugTitle"; }, 400));
    const std::filesystem::directory_iterator logs(Files::userFolder() / "AutoTest");
    ASSERT_NE(logs, std::filesystem::directory_iterator());
    EXPECT_NE(Files::Read(logs->path()).bytes.find("[時間切れ] 300秒"), std::string::npos)
        << Files::Read(logs->path()).bytes;
}

TEST(AutomaticRunMail, GoesOnlyWhereTheEnvironmentNamesSenderServerAndPassword) {
    struct Case {
        const char *from, *server, *password, *to;
        std::optional<std::tuple<std::string, int, std::vector<std::string>>> mail;
    };
    const std::vector<Case> cases = {
        {"qa@example.org", "smtp.example.org", "secret", "", {{"smtp.example.org", 587, {"qa@example.org"}}}},
        {"qa@example.org",
         "smtp.example.org:465",
         "secret",
         "a@x.org, b@x.org",
         {{"smtp.example.org", 465, {"a@x.org", "b@x.org"}}}},
        {"qa@example.org", "smtp.example.org:port", "secret", "", std::nullopt},
        {"qa@example.org", "smtp.example.org", "", "", std::nullopt},
        {"", "smtp.example.org", "secret", "", std::nullopt},
    };
    for (const Case& test : cases) {
        setenv("KELVARO_TEST_MAIL_FROM", test.from, 1);
        setenv("KELVARO_TEST_MAIL_SERVER", test.server, 1);
        setenv("KELVARO_TEST_MAIL_PASSWORD", test.password, 1);
        setenv("KELVARO_TEST_MAIL_TO", test.to, 1);
        const auto mail = AutoSportsHost::MailFromEnvironment({});
        ASSERT_EQ(mail.has_value(), test.mail.has_value()) << test.server;
        if (mail) EXPECT_EQ(std::tuple(mail->SmtpServer, mail->Port, mail->To), *test.mail);
    }
    for (const char* name :
         {"KELVARO_TEST_MAIL_FROM", "KELVARO_TEST_MAIL_SERVER", "KELVARO_TEST_MAIL_PASSWORD", "KELVARO_TEST_MAIL_TO"}) {
        unsetenv(name);
    }
}

}  // namespace
}  // namespace App
