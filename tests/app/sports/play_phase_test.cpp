/*
 * Registers a minimal sport, boots matches of it and checks how the shared phase code plays,
 * holds, restarts and abandons them. The fixture supplies the stadium, counts results through
 * PlayPhaseBase::onResult and clears a log that the phase's parts write as they come and go. A
 * test boots first, since phase() reads the phase control of a running match, and then steps time
 * by ticks. The last three tests boot matches that fail on the way and look for the reported fault
 * and the sequence reached afterwards.
 */
#include "app/sports/common/ghost/challenge_letter_data_organizer.h"
#include "app/sports/common/phase/phase_control.h"
#include "app/sports/common/phase/play_phase_base.h"
#include "app/sports/common/player/player_base.h"
#include "app/sports/common/player/player_creater.h"
#include "app/sports/common/sports_boot.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/sports_sequence.h"
#include "app/sports/common/work_base.h"
#include "framework/core/time_manager.h"
#include "tests/app/game_fixture.h"

// The least that an event can be, in the place of a closed sport.
namespace App::Sports::Shotkn {

/// Variation 1 asks for a class that the event lacks.
class ShotknSequenceInitializer : public SportsSequenceInitializerBase {
    REFLECT(ShotknSequenceInitializer, SportsSequenceInitializerBase)

    Task Initialize() override {
        // No class named ShotknPlayer is registered here, so the lookup fails; the failure test
        // expects that name in the fault.
        if (SportsInformation::bootParameter().variationIndex == 1) SportsInformation::GetModuleClass("Player");
        co_return;
    }
};
REGISTER(ShotknSequenceInitializer);

class ShotknParameter : public Component {
    REFLECT(ShotknParameter, Component)
};
REGISTER(ShotknParameter);

class ShotknWork : public WorkBase {
    REFLECT(ShotknWork, WorkBase)
};
REGISTER(ShotknWork);

// Shared by all the parts and longer-lived than a single test, which is why the fixture's
// constructor empties it.
std::string s_PartLog;

/// A part of a play that notes when it is created and released.
class LoggedPart : public Trackable {
public:
    explicit LoggedPart(const char* name) : m_Name(name) {}

    Task Initialize() {
        // The note comes before the wait, so a start stopped during these 0.05 seconds has already
        // logged the part, and its release must show up as well.
        s_PartLog += fmt::format("+{} ", m_Name);
        co_await Seconds(0.05f);
    }
    void Release() { s_PartLog += fmt::format("-{} ", m_Name); }

private:
    const char* m_Name;
};

/// Under the Extra rule it creates players, for whom this sport has no motions.
class ShotknPlayPhase : public PlayPhaseBase {
    REFLECT(ShotknPlayPhase, PlayPhaseBase)

public:
    int updates = 0;
    int messages = 0;
    int hitStops = 0;

private:
    Task OnPhaseStart() override {
        // The phase does not hear its own broadcast: the restart test finds messages still 0 after
        // a start has run through here.
        MessageSender::Broadcast(MessageId::Start);
        if (SportsInformation::IsBootStatus(SportsBootStatus::Bit::Extra)) co_await Create(m_PlayerCreater);
        co_await Create(m_Board);
        co_await Create(m_Ball);
    }
    void OnPhaseUpdate() override { ++updates; }
    void OnRecieveMessage(MessageData&) override { ++messages; }
    void OnHitStopEnd() override { ++hitStops; }

    PlayerCreater m_PlayerCreater;
    LoggedPart m_Board{"board"};
    LoggedPart m_Ball{"ball"};
};
REGISTER(ShotknPlayPhase);

namespace {

using Fwk::TimeManager;

class PlayPhase : public GameTest {
protected:
    PlayPhase() {
        s_PartLog.clear();
        ProvideTemplate("Scenes/StadiumQZC_shotkn01", R"({"name": "Range"})");
        ProvideTemplate("Prefabs/Stadium/StadiumRoot_shotkn01",
                        R"({"name": "StadiumRoot", "components": [{"type": "StadiumRoot"}]})");
        // Counts the plays that gave a result; a restart or a failed start must leave it at 0.
        PlayPhaseBase::onResult() += Bind(&m_Owner, [this](const PlayResultWork&) { ++m_Results; });
    }

    static void Boot() {
        SportsBoot::DebugTitleBoot({.sportsId = SportsAlias::Id::Shotkn});
        WaitFor("SportsSequence");
    }

    // Null while another kind of phase is active, such as the result phase; the finish test waits
    // for exactly that.
    static Ref<ShotknPlayPhase> phase() {
        return SportsInformation::phaseControl()->activePhase().As<ShotknPlayPhase>();
    }

    // Compares the phase's own counter before and after, so the ticks must not replace the phase:
    // a new one would count from 0 again.
    static int UpdatesIn(int ticks) {
        const int before = phase()->updates;
        Step(ticks);
        return phase()->updates - before;
    }

    Trackable m_Owner;
    int m_Results = 0;
};

// The half-second stop still holds after 20 ticks, a pause of 60 and 5 more. Had the pause used it
// up, the event would have moved in those 5. Within the next ten it moves again, and OnHitStopEnd
// has been called once.
TEST_F(PlayPhase, AHitStopHoldsTheEventAndOutlastsAPauseWhileSlowMotionDoesNot) {
    Boot();
    MessageSender::Broadcast(HitStopData(0.5f));
    EXPECT_EQ(UpdatesIn(20), 0);
    SportsInformation::Pause(false);
    Step(60);
    SportsInformation::Resume();
    EXPECT_EQ(UpdatesIn(5), 0);
    EXPECT_EQ(TimeManager::scale(), 0);
    EXPECT_GT(UpdatesIn(10), 0);
    EXPECT_EQ(phase()->hitStops, 1);

    MessageSender::Broadcast(SlowMotionData(0.5f, 0.1f));
    // Slow motion scales time but skips no update, so 25 ticks give 25. Its half second is not
    // slowed itself: ten further ticks bring the scale back to 1, where half a second measured at
    // a tenth of the speed would last ten times as long.
    EXPECT_EQ(UpdatesIn(25), 25);
    EXPECT_EQ(TimeManager::scale(), 0.1f);
    Step(10);
    EXPECT_EQ(TimeManager::scale(), 1);
}

TEST_F(PlayPhase, ARestartBeginsAfreshWithTheSameTuningAndOnlyAFinishGivesAResult) {
    Boot();
    const Ref<ShotknPlayPhase> first = phase();
    const Ref<Component> tuning = SportsInformation::parameter();
    // A stop of nine seconds is still pending at the restart; updates within the 30 ticks below
    // show that it went with the old play.
    MessageSender::Broadcast(HitStopData(9));
    // The second request cuts the first one's start-up short.
    for (int request = 0; request < 2; ++request) {
        SportsInformation::phaseControl()->RequestSportsPhase();
        Step(3);
        // The board and the ball each wait 0.05 seconds, so after three ticks the new phase is
        // still starting and has had no update.
        EXPECT_EQ(phase()->updates, 0);
    }
    EXPECT_GT(UpdatesIn(30), 0);
    EXPECT_FALSE(first);
    EXPECT_EQ(phase()->messages, 0);
    EXPECT_TRUE(tuning);
    // Inactive objects count too, so a work left over from either abandoned play would raise this
    // above 1.
    EXPECT_EQ(GameObject::FindComponents<ShotknWork>(Inactive::Include).size(), 1u);
    EXPECT_EQ(m_Results, 0);

    phase()->PlayPhaseFinish();
    phase()->PlayPhaseFinish();
    ASSERT_TRUE(StepUntil([] { return !phase(); }));
    EXPECT_EQ(SportsInformation::phaseControl()->active()->name(), "ResultPhase");
    EXPECT_EQ(m_Results, 1);
}

TEST_F(PlayPhase, WhatAStartCreatedIsReleasedLastFirstAlsoWhenTheStartWasCutShort) {
    Boot();
    ASSERT_TRUE(StepUntil([] { return phase()->updates > 0; }));
    // Takes the log and empties it, so the checks below see only what the restarts write.
    EXPECT_EQ(std::exchange(s_PartLog, {}), "+board +ball ");
    SportsInformation::phaseControl()->RequestSportsPhase();
    ASSERT_TRUE(StepUntil([] { return s_PartLog.ends_with("+ball "); }));
    // The ball is still being made.
    SportsInformation::phaseControl()->RequestSportsPhase();
    Step(2);
    // The first pair of releases belongs to the completed start, the second to the one cut off in
    // the ball's wait. Only the beginning is compared, since the third start may already have
    // logged its own board.
    EXPECT_THAT(s_PartLog, testing::StartsWith("-ball -board +board +ball -ball -board "));
}

TEST_F(PlayPhase, TheBootRecordIsSettledBeforeTheMatchAndStaysSoThroughARestart) {
    using Character = CharacterAlias::Id;
    SportsBootParameter boot = SportsBoot::MakeRecord(
        SportsBoot::DebugTitleBootInfo{.sportsId = SportsAlias::Id::Shotkn, .isChallengeLetter = true});
    boot.challengeLetter->byteData = LetterStream{1, Character::Korrin, {0}}.Pack();
    // If seat 1 held Korrin from the outset, the checks below would pass without the letter having
    // been read.
    ASSERT_NE(boot.playerSetupParameter.at(1).characterSetupParameter.characterId, Character::Korrin);
    SportsBoot::BootCore(boot);

    ASSERT_TRUE(StepUntil(SportsInformation::isInstance));
    const SportsBootParameter& record = SportsInformation::bootParameter();
    static_assert(std::is_const_v<std::remove_reference_t<decltype(SportsInformation::bootParameter())>>);
    EXPECT_EQ(SportsInformation::GetBootCharacterId(1), Character::Korrin);
    WaitFor("SportsSequence");
    SportsInformation::phaseControl()->RequestSportsPhase();
    // The old phase may be gone before its successor is active, hence the null check ahead of
    // updates.
    ASSERT_TRUE(StepUntil([] { return phase() && phase()->updates > 0; }));
    EXPECT_EQ(&SportsInformation::bootParameter(), &record);
    EXPECT_EQ(SportsInformation::GetBootCharacterId(1), Character::Korrin);
    EXPECT_EQ(SportsInformation::challengeLetterDataOrganizer()->playCharacterId(), Character::Korrin);
}

TEST_F(PlayPhase, AMatchThatCannotBeBuiltIsReportedAndLeft) {
    struct Case {
        SportsBoot::DebugTitleBootInfo match;
        const char* fault;
    };
    const Case cases[] = {
        {{.sportsId = SportsAlias::Id::Shotkn, .variationIndex = 1}, "ShotknPlayer"},
        {{.sportsId = SportsAlias::Id::Shotkn, .isExtra = true}, "there is no animation controller"},
    };
    for (const Case& each : cases) {
        SportsBoot::DebugTitleBoot(each.match);
        // The match must be seen to exist first; otherwise the check for a missing instance could
        // pass before the boot had got anywhere.
        ASSERT_TRUE(StepUntil(SportsInformation::isInstance));
        WaitFor("HomeSequence");
        EXPECT_FALSE(SportsInformation::isInstance());
        EXPECT_THAT(Faults::Take(), testing::Contains(testing::HasSubstr(each.fault)));
    }
    EXPECT_EQ(m_Results, 0);
}

TEST_F(PlayPhase, AStadiumWithoutItsRootIsReportedAndLeft) {
    ProvideTemplate("Prefabs/Stadium/StadiumRoot_shotkn01", R"({"name": "StadiumRoot"})");
    SportsBoot::DebugTitleBoot({.sportsId = SportsAlias::Id::Shotkn});
    ASSERT_TRUE(StepUntil(SportsInformation::isInstance));
    WaitFor("HomeSequence");
    EXPECT_FALSE(SportsInformation::isInstance());
    EXPECT_THAT(Faults::Take(), testing::Contains(testing::HasSubstr("StadiumRoot_shotkn01 has no StadiumRoot")));
    EXPECT_EQ(m_Results, 0);
}

TEST_F(PlayPhase, AMissingStadiumLeadsBackToTheTitle) {
    // A text asset without content stands where the prefab is expected. Unlike the failures above,
    // this one ends at the title and not at HomeSequence.
    Assets::Provide("Prefabs/Stadium/StadiumRoot_shotkn01", std::make_shared<TextAsset>());
    SportsBoot::DebugTitleBoot({.sportsId = SportsAlias::Id::Shotkn});
    ASSERT_TRUE(StepUntil(SportsInformation::isInstance));
    WaitFor("Title");
    EXPECT_FALSE(SportsInformation::isInstance());
    EXPECT_THAT(Faults::Take(), testing::Contains(testing::HasSubstr("StadiumRoot_shotkn01")));
}

}  // namespace
}  // namespace App::Sports::Shotkn
