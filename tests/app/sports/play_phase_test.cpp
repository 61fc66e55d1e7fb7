#include "app/sports/common/phase/phase_control.h"
#include "app/sports/common/phase/play_phase_base.h"
#include "app/sports/common/player/player_base.h"
#include "app/sports/common/player/player_creater.h"
#include "app/sports/common/sports_boot.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/sports_sequence.h"
#include "app/sports/common/work_base.h"
#include "framework/core/time_manager.h"
#include "framework/sequence/sequence_manager.h"
#include "tests/support/engine_fixture.h"

// The least that an event can be, in the place of a closed sport.
namespace App::Sports::Ath3sn {

class Ath3snSequenceInitializer : public SportsSequenceInitializerBase {
    REFLECT(Ath3snSequenceInitializer, SportsSequenceInitializerBase)
};
REGISTER(Ath3snSequenceInitializer);

class Ath3snParameter : public Component {
    REFLECT(Ath3snParameter, Component)
};
REGISTER(Ath3snParameter);

class Ath3snWork : public WorkBase {
    REFLECT(Ath3snWork, WorkBase)
};
REGISTER(Ath3snWork);

/// Under the Extra rule it creates players, for whom this sport has no motions.
class Ath3snPlayPhase : public PlayPhaseBase {
    REFLECT(Ath3snPlayPhase, PlayPhaseBase)

public:
    int updates = 0;
    int messages = 0;
    int hitStops = 0;

private:
    Task OnPhaseStart() override {
        MessageSender::Broadcast(MessageId::Start);
        if (SportsInformation::IsBootStatus(SportsBootStatus::Bit::Extra)) co_await m_PlayerCreater.Initialize();
        co_await Seconds(0.1f);
    }
    void OnPhaseUpdate() override { ++updates; }
    void OnPhaseEnd() override { m_PlayerCreater.Release(); }
    void OnRecieveMessage(MessageData&) override { ++messages; }
    void OnHitStopEnd() override { ++hitStops; }

    PlayerCreater m_PlayerCreater;
};
REGISTER(Ath3snPlayPhase);

namespace {

using Fwk::SequenceManager;
using Fwk::TimeManager;

class PlayPhase : public Testing::EngineTest {
protected:
    void SetUp() override {
        const auto root = std::make_shared<Template>();
        root->root = Value::ParseJson(R"({"name": "StadiumRoot"})");
        Assets::Provide("Prefabs/Stadium/StadiumRoot_ath3sn01", root);
        Scenes::Load("Scenes/First");
        ASSERT_TRUE(StepUntilOpen("Title"));
        PlayPhaseBase::onResult() += Bind(&m_Owner, [this](const PlayResultWork&) { ++m_Results; });
    }

    static bool StepUntilOpen(std::string_view name) {
        return StepUntil(
            [&] {
                return SequenceManager::instance().sequenceName() == name && !SequenceManager::instance().isPlaying();
            },
            30);
    }

    static void Boot() {
        SportsBoot::DebugTitleBoot({.sportsId = SportsAlias::Id::Ath3sn});
        ASSERT_TRUE(StepUntilOpen("SportsSequence"));
    }

    static Ref<Ath3snPlayPhase> phase() {
        return SportsInformation::phaseControl()->activePhase().As<Ath3snPlayPhase>();
    }

    static int UpdatesIn(int ticks) {
        const int before = phase()->updates;
        Step(ticks);
        return phase()->updates - before;
    }

    Trackable m_Owner;
    int m_Results = 0;
};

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
    EXPECT_EQ(UpdatesIn(25), 25);
    EXPECT_EQ(TimeManager::scale(), 0.1f);
    Step(10);
    EXPECT_EQ(TimeManager::scale(), 1);
}

TEST_F(PlayPhase, ARestartBeginsAfreshWithTheSameTuningAndOnlyAFinishGivesAResult) {
    Boot();
    const Ref<Ath3snPlayPhase> first = phase();
    const Ref<Component> tuning = SportsInformation::parameter();
    MessageSender::Broadcast(HitStopData(9));
    // The second request cuts the first one's start-up short.
    for (int request = 0; request < 2; ++request) {
        SportsInformation::phaseControl()->RequestSportsPhase();
        Step(3);
        EXPECT_EQ(phase()->updates, 0);
    }
    EXPECT_GT(UpdatesIn(30), 0);
    EXPECT_FALSE(first);
    EXPECT_EQ(phase()->messages, 0);
    EXPECT_TRUE(tuning);
    EXPECT_EQ(GameObject::FindComponents<Ath3snWork>(Inactive::Include).size(), 1u);
    EXPECT_EQ(m_Results, 0);

    phase()->PlayPhaseFinish();
    phase()->PlayPhaseFinish();
    ASSERT_TRUE(StepUntil([] { return !phase(); }));
    EXPECT_EQ(SportsInformation::phaseControl()->active()->name(), "ResultPhase");
    EXPECT_EQ(m_Results, 1);
}

TEST_F(PlayPhase, AMatchThatCannotBeBuiltIsReportedAndLeft) {
    struct Case {
        SportsBoot::DebugTitleBootInfo match;
        const char* fault;
    };
    const Case cases[] = {
        {{.sportsId = SportsAlias::Id::Shotkn}, "ShotknSequenceInitializer"},
        {{.sportsId = SportsAlias::Id::Ath3sn, .isExtra = true}, "there is no animation controller"},
    };
    for (const Case& each : cases) {
        SportsBoot::DebugTitleBoot(each.match);
        ASSERT_TRUE(StepUntil(SportsInformation::isInstance));
        ASSERT_TRUE(StepUntilOpen("HomeSequence"));
        EXPECT_FALSE(SportsInformation::isInstance());
        EXPECT_THAT(Faults::Take(), testing::Contains(testing::HasSubstr(each.fault)));
    }
    EXPECT_EQ(m_Results, 0);
}

TEST_F(PlayPhase, AMissingStadiumLeadsBackToTheTitle) {
    Assets::Provide("Prefabs/Stadium/StadiumRoot_ath3sn01", std::make_shared<TextAsset>());
    SportsBoot::DebugTitleBoot({.sportsId = SportsAlias::Id::Ath3sn});
    ASSERT_TRUE(StepUntil(SportsInformation::isInstance));
    EXPECT_TRUE(StepUntilOpen("Title"));
    EXPECT_FALSE(SportsInformation::isInstance());
    EXPECT_THAT(Faults::Take(), testing::Contains(testing::HasSubstr("StadiumRoot_ath3sn01")));
}

}  // namespace
}  // namespace App::Sports::Ath3sn
