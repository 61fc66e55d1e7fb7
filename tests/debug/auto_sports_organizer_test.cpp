#include "debug/kit/auto_sports_organizer.h"

#include "engine/canvas/label.h"
#include "engine/core/gzip.h"
#include "framework/script/lua_organizer.h"
#include "tests/support/engine_fixture.h"

namespace App {
namespace {

enum class Sport { None, Sprint, Hurdles };

/// Notes what the run asks of the game.
struct Host : AutoSportsOrganizer::Host {
    explicit Host(std::string& notes) : log(notes) {}
    std::span<const EnumEntry> SportsIds() const override { return EnumEntries<Sport>(); }
    void BootSports(const AutoSportsOrganizer::SportsInfo& info) override {
        log += fmt::format("{}:{}{}{} ", info.sportsId, info.variationIndex, info.isExtra ? "x" : "",
                           info.bossTypeIndex ? fmt::format("b{}", info.bossTypeIndex) : "");
    }
    bool IsPlayable(int sportsId) const override { return sportsId != closed; }
    void SetComAll(bool comAll) override { log += comAll ? "com " : "user "; }
    void RequestDebugTitle() override { log += "title "; }
    void BeginLog(const AutoSportsOrganizer::MailSettings&, std::string& logs) override { logs = "header "; }
    void SendLog(const AutoSportsOrganizer::MailSettings&, const std::string& body) override {
        log += "send(" + body + ") ";
    }
    std::string& log;
    int closed = -1;
};

class AutomaticRunner : public Testing::EngineTest {
protected:
    AutomaticRunner() { Build(R"({"components": [{"type": "LuaOrganizer"}, {"type": "AutoSportsOrganizer"}]})"); }

    /// Loads a script whose `Update` makes these calls, and waits until it has run.
    AutoSportsOrganizer& Start(const std::string& calls, int closed = -1) {
        const auto script = std::make_shared<TextAsset>();
        script->text = Gzip(" function Update()\n" + calls + "\n end\n");
        Assets::Provide("Lua/AutoTest/script", script);
        AutoSportsOrganizer& run = AutoSportsOrganizer::instance();
        auto host = std::make_unique<Host>(log);
        host->closed = closed;
        run.SetupScript(std::move(host));
        run.Load("script");
        Step(5);
        return run;
    }

    std::string log;
};

TEST_F(AutomaticRunner, ALoopBootsItsFirstEntryAgainAndGoesOnCounting) {
    AutoSportsOrganizer& run = Start(R"(
        SetLoop()
        SetSportsBoot(SportsId.Sprint, 0, 0, 50, 0, false)
        SetSportsBootEx(SportsId.Hurdles, 0, 1, 50, 0, false, true, 0, 0)
        SetSportsBoot(SportsId.Hurdles, 0, 2, 50, 3, false))");
    // The script is loaded once: a second load changes nothing.
    run.Load("script");
    Step(5);
    EXPECT_EQ(run.countMax(), 3);
    for (int i = 0; i < 5; ++i) run.CheckSequence();
    EXPECT_EQ(log, "com 1:0 2:1x 2:2b3 1:0 2:1x ");
    EXPECT_EQ(run.totalSportsBootCount(), 5);
    EXPECT_TRUE(run.enable());
}

TEST_F(AutomaticRunner, ALoopOfMatchesThatArePassedByEndsAfterOnePass) {
    AutoSportsOrganizer& run = Start(R"(
        SetLoop()
        SetSportsBoot(SportsId.Hurdles, 0, 0, 50, 0, false))",
                                     ToInt(Sport::Hurdles));
    run.CheckSequence();
    run.CheckSequence();
    EXPECT_EQ(log, "com 2:0 user title ");
}

TEST_F(AutomaticRunner, StoppingARunKeepsWhatItLoggedAndDoesNothingOutsideOne) {
    AutoSportsOrganizer& run = Start(R"(
        LogSetting(LogMode.Game, true)
        SetLoop()
        SetSportsBoot(SportsId.Sprint, 0, 0, 50, 0, false))");
    run.CheckSequence();
    run.ForceEnd();
    EXPECT_EQ(log, "com 1:0 send(header ) user ");
    EXPECT_FALSE(run.enable() || run.loop() || run.isRunning());
    log.clear();
    run.ForceEnd();
    EXPECT_EQ(log, "");
}

TEST_F(AutomaticRunner, ASecondScriptStartsCountingAfreshButKeepsTheOptionsOfTheFirst) {
    AutoSportsOrganizer& first = Start(R"(
        LogSetting(LogMode.Performance, false)
        EnableAllSkip()
        SetShowAverage()
        SetSportsBoot(SportsId.Sprint, 0, 0, 50, 0, false))");
    first.CheckSequence();
    first.sumScore()[0] = 12;
    first.CheckSequence();
    AutoSportsOrganizer& second = Start("SetSportsBoot(SportsId.Hurdles, 0, 0, 50, 0, false)");
    EXPECT_EQ(std::tuple(second.countMax(), second.totalSportsBootCount(), second.sumScore()[0]), std::tuple(1, 0, 0));
    EXPECT_TRUE(second.enableAllSkip() && second.showAverage() && !second.canWriteGame());
}

TEST_F(AutomaticRunner, AMissingScriptIsReportedAndReturnsToTheTitle) {
    AutoSportsOrganizer& run = AutoSportsOrganizer::instance();
    run.SetupScript(std::make_unique<Host>(log));
    run.Load("nowhere");
    Step(5);
    const std::vector<std::string> faults = Faults::Take();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("AutoTest/nowhere"), std::string::npos);
    EXPECT_NE(GameObject::FindComponent<Label>()->text().find("AutoTest/nowhere"), std::string::npos);
    ASSERT_TRUE(run.isLoaded());
    run.CheckSequence();
    EXPECT_EQ(log, "com user title ");
    EXPECT_FALSE(run.enable());
}

}  // namespace
}  // namespace App
